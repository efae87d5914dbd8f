/*
 * Shows the blocked players page by page and lets each row release its player. The row only sends
 * the request; the page hears the answer, refreshes on success with a message, and shows the
 * failure otherwise.
 */
#include "game/view/friend/FriendBlackList.h"

#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/view/common/PlayerCell.h"

namespace quarn {

namespace {

class FriendCell : public PlayerCell {
public:
    FriendCell()
        : PlayerCell("Friend_BlackCellMC")
    {
        requestButton("releaseBtn", Model::friendProxy(), &FriendProxy::release);
    }

private:
    // Despite its name, rankScoreTxt holds the last time online.
    void showFigures(const Player& player) override { showLastOnline(field("rankScoreTxt"), player); }
};

void requestBlocked(int page, const std::string&)
{
    Model::friendProxy()->getBlackList(page);
}

} // namespace

FriendBlackList::FriendBlackList(DisplayObject* view)
    : PlayerListPage(view, cellClass<FriendCell>(),
                     {requestBlocked, FriendProxy::GETBLACKLISTCOMPLETED, FriendProxy::GETBLACKLISTFAILED})
{
    listen({{FriendProxy::RELEASESUCCESS, refreshing("Friend.RELEASESUCCESS")},
            {FriendProxy::RELEASEFAILED, &FriendBlackList::showFailure}});
}

} // namespace quarn
