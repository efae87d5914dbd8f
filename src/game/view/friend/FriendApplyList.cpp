/*
 * Fills one page of the friend screen with the players who have applied, and lets each row accept
 * or delete its application. The buttons call FriendProxy directly; its notifications come back to
 * the page, which refreshes on success and shows the failure otherwise.
 */
#include "game/view/friend/FriendApplyList.h"

#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Rank.h"
#include "game/view/common/PlayerCell.h"

namespace quarn {

namespace {

class FriendCell : public PlayerCell {
public:
    FriendCell()
        : PlayerCell("Friend_ApplyCellMC")
    {
        requestButton("agreeBtn", Model::friendProxy(), &FriendProxy::agreeApply);
        requestButton("cancelBtn", Model::friendProxy(), &FriendProxy::deleteApply);
        button("detailBtn",
               [](Player* player) { Sender::getInstance().sendNotification(Constants::DO_FRIENDDETAIL, player); });
    }

private:
    // The field names do not tell what they hold here: timeTxt gets the name of the rank, and
    // rankScoreTxt the last time online.
    void showFigures(const Player& player) override
    {
        field("timeTxt")->setText(nameOf(player.getRank()));
        showLastOnline(field("rankScoreTxt"), player);
    }
};

// The list passes a search text as well, which this request has no use for.
void requestApplicants(int page, const std::string&)
{
    Model::friendProxy()->getFriendApplyList(page);
}

} // namespace

FriendApplyList::FriendApplyList(DisplayObject* view)
    : PlayerListPage(view, cellClass<FriendCell>(),
                     {requestApplicants, FriendProxy::GETFRIENDAPPLYCOMPLETED, FriendProxy::GETFRIENDAPPLYFAILED})
{
    listen({{FriendProxy::AGREEAPPLYSUCCESS, refreshing()},
            {FriendProxy::DELETEAPPLYSUCCESS, refreshing()},
            {FriendProxy::AGREEAPPLYFAILED, &FriendApplyList::showFailure},
            {FriendProxy::DELETEAPPLYFAILED, &FriendApplyList::showFailure}});
}

} // namespace quarn
