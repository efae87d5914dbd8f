/*
 * Searches commanders by name and offers a friend request on each row found. The page hands the
 * typed name and the page number to requestMatches, and the answer fills the rows.
 */
#include "game/view/friend/FriendSearch.h"

#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/model/core/Legion.h"
#include "game/view/common/PlayerCell.h"

namespace quarn {

namespace {

class FriendCell : public PlayerCell {
public:
    FriendCell()
        : PlayerCell("Friend_SearchCellMC")
    {
        requestButton("addBtn", Model::friendProxy(), &FriendProxy::addApply);
    }

private:
    void showFigures(const Player& player) override
    {
        field("timeTxt")->setText(nameOf(player.getLegion()));
        field("rankScoreTxt")->setNumber(player.getRankScore());
        showLastOnline(field("friendRatioTxt"), player);
    }
};

// The list gives the page first and the name second, while searchFriend takes them the other way
// round.
void requestMatches(int page, const std::string& name)
{
    Model::friendProxy()->searchFriend(name, page);
}

} // namespace

FriendSearch::FriendSearch(DisplayObject* view)
    : PlayerListPage(view, cellClass<FriendCell>(),
                     {requestMatches, FriendProxy::SEARCHCOMPLETED, FriendProxy::SEARCHFAILED})
{
    // A sent request leaves the matches as they are, so success only shows a message and does not
    // refresh the list.
    listen({{FriendProxy::ADDAPPLYSUCCESS, [] { showOutcome("Friend.ADDAPPLYSUCCESS"); }},
            {FriendProxy::ADDAPPLYFAILED, &FriendSearch::showFailure}});
    players().requireSearch([] { showMessage("Friend.SEARCHERROR"); });
}

} // namespace quarn
