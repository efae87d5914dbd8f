#include "game/view/friend/FriendManager.h"

#include "game/model/FriendProxy.h"
#include "game/view/friend/FriendApplyList.h"
#include "game/view/friend/FriendBlackList.h"
#include "game/view/friend/FriendList.h"
#include "game/view/friend/FriendSearch.h"

namespace quarn {

FriendManager::FriendManager()
    : Screen("Friend_ManagerMC")
    , m_pages(make<TabPages>(clip()))
{
    const auto friends = m_pages->add<FriendList>("list");
    m_pages->add<FriendApplyList>("apply");
    m_pages->add<FriendBlackList>("blackList");
    m_pages->add<FriendSearch>("search");

    // The friend's detail covers the page at that moment, so only the frame hears of it.
    listen({{FriendProxy::DELETEFRIENDSUCCESS, {friends, &FriendList::expectFirstPage}}});
}

} // namespace quarn
