/*
 * Shows the commander's friends page by page, each with score and last time online. Picking a row
 * sends that player to the detail screen, which can also delete the friend and then asks for the
 * first page by itself.
 */
#include "game/view/friend/FriendList.h"

#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/view/common/PlayerCell.h"

namespace quarn {

namespace {

class FriendCell : public PlayerCell {
public:
    FriendCell()
        : PlayerCell("Friend_ListCellMC")
    {}

private:
    void showFigures(const Player& player) override
    {
        showLastOnline(field("timeTxt"), player);
        field("rankScoreTxt")->setNumber(player.getScore());
    }
};

void requestFriends(int page, const std::string&)
{
    Model::friendProxy()->getFriendList(page);
}

} // namespace

FriendList::FriendList(DisplayObject* view)
    : PlayerListPage(view, cellClass<FriendCell>(),
                     {requestFriends, FriendProxy::GETFRIENDCOMPLETED, FriendProxy::GETFRIENDFAILED})
{
    players().list()->addSelectionChangedListener({this, &FriendList::_onPick});
}

void FriendList::_onPick()
{
    // An empty selection gives null, and then nothing is sent.
    if (Player* player = players().list()->getSelectedItem().as<Player>())
        sendNotification(Constants::DO_FRIENDDETAIL, player);
}

} // namespace quarn
