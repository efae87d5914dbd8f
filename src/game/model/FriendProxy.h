/*
 * Declares the requests about other players, their news and reports, together with the
 * notification names their outcomes go by. The methods return nothing, so a caller listens for the
 * name of a success or of a failure; the type noted above a pair is what comes with the success.
 * Players are passed by pointer. The release that takes a player would hide the one inherited from
 * Object, so the using declaration brings that one back into reach.
 */
#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/core/News.h"
#include "game/model/core/Player.h"
#include "game/model/core/report/Report.h"

namespace quarn {

/// Friends, friend requests, the search for players and the black list. It keeps no state.
class FriendProxy : public RemoteProxy {
public:
    /// `PagedResult<Player>`
    static constexpr std::string_view GETFRIENDCOMPLETED = "com.vorn.quarn.model.FriendProxy.getFriendCompleted";
    // The names are views of string literals, which last for the whole run, so a listener may keep
    // one without copying it.
    static constexpr std::string_view GETFRIENDFAILED = "com.vorn.quarn.model.FriendProxy.getFriendFailed";

    /// `std::vector<Ref<Player>>`
    static constexpr std::string_view GETALLFRIENDCOMPLETED = "com.vorn.quarn.model.FriendProxy.getAllFriendCompleted";
    // This answer is a plain vector, where getFriendCompleted brings a PagedResult, so a listener
    // can't treat the two payloads alike.
    static constexpr std::string_view GETALLFRIENDFAILED = "com.vorn.quarn.model.FriendProxy.getAllFriendFailed";

    /// `Player`: the one that was asked about, filled in.
    static constexpr std::string_view GETFRIENDDETAILCOMPLETED =
        "com.vorn.quarn.model.FriendProxy.getFriendDetailCompleted";
    static constexpr std::string_view GETFRIENDDETAILFAILED = "com.vorn.quarn.model.FriendProxy.getFriendDetailFailed";

    /// `bool`
    static constexpr std::string_view DELETEFRIENDSUCCESS = "com.vorn.quarn.model.FriendProxy.deleteFriendSuccess";
    static constexpr std::string_view DELETEFRIENDFAILED = "com.vorn.quarn.model.FriendProxy.deleteFriendFailed";

    /// `PagedResult<News>`
    static constexpr std::string_view GETNEWSCOMPLETED = "com.vorn.quarn.model.FriendProxy.getNewsCompleted";
    static constexpr std::string_view GETNEWSFAILED = "com.vorn.quarn.model.FriendProxy.getNewsFailed";

    /// `PagedResult<Report>`
    static constexpr std::string_view GETREPORTCOMPLETED = "com.vorn.quarn.model.FriendProxy.getReportCompleted";
    static constexpr std::string_view GETREPORTFAILED = "com.vorn.quarn.model.FriendProxy.getReportFailed";

    /// `PagedResult<Player>`
    static constexpr std::string_view GETFRIENDAPPLYCOMPLETED =
        "com.vorn.quarn.model.FriendProxy.getFriendApplyCompleted";
    static constexpr std::string_view GETFRIENDAPPLYFAILED = "com.vorn.quarn.model.FriendProxy.getFriendApplyFailed";

    /// `bool`
    static constexpr std::string_view AGREEAPPLYSUCCESS = "com.vorn.quarn.model.FriendProxy.agreeApplySuccess";
    static constexpr std::string_view AGREEAPPLYFAILED = "com.vorn.quarn.model.FriendProxy.agreeApplyFailed";

    /// `bool`
    static constexpr std::string_view DELETEAPPLYSUCCESS = "com.vorn.quarn.model.FriendProxy.deleteApplySuccess";
    static constexpr std::string_view DELETEAPPLYFAILED = "com.vorn.quarn.model.FriendProxy.deleteApplyFailed";

    /// `PagedResult<Player>`
    static constexpr std::string_view SEARCHCOMPLETED = "com.vorn.quarn.model.FriendProxy.searchCompleted";
    static constexpr std::string_view SEARCHFAILED = "com.vorn.quarn.model.FriendProxy.searchFailed";

    /// `bool`
    static constexpr std::string_view ADDAPPLYSUCCESS = "com.vorn.quarn.model.FriendProxy.addApplySuccess";
    static constexpr std::string_view ADDAPPLYFAILED = "com.vorn.quarn.model.FriendProxy.addApplyFailed";

    /// `bool`
    static constexpr std::string_view BANSUCCESS = "com.vorn.quarn.model.FriendProxy.banSuccess";
    static constexpr std::string_view BANFAILED = "com.vorn.quarn.model.FriendProxy.banFailed";

    /// `PagedResult<Player>`
    static constexpr std::string_view GETBLACKLISTCOMPLETED = "com.vorn.quarn.model.FriendProxy.getBlackListCompleted";
    static constexpr std::string_view GETBLACKLISTFAILED = "com.vorn.quarn.model.FriendProxy.getBlackListFailed";

    /// `bool`
    static constexpr std::string_view RELEASESUCCESS = "com.vorn.quarn.model.FriendProxy.releaseSuccess";
    static constexpr std::string_view RELEASEFAILED = "com.vorn.quarn.model.FriendProxy.releaseFailed";

    void getFriendList(int page);
    // Takes no page number, since the whole list comes in one vector.
    void getAllFriendList();
    // The player isn't const here, unlike in the other methods: the answer is written into this
    // same object, which then comes back as the payload.
    void getFriendDetail(Player* player);
    void deleteFriend(const Player* player);
    /// Of one friend, or without a player of all.
    void getFriendNews(int page, const Player* player = nullptr);
    // Leaving the player out passes null, just as with getFriendNews.
    void getReportList(int page, const Player* player = nullptr);

    void getFriendApplyList(int page);
    void agreeApply(const Player* player);
    void deleteApply(const Player* player);
    // Results come a page at a time under SEARCHCOMPLETED, so the same text has to be passed again
    // for the next page.
    void searchFriend(const std::string& text, int page);
    void addApply(const Player* player);

    // Ban and release have their own pairs of names, so a listener can tell which of the two went
    // through although both bring a bool.
    void ban(const Player* player);
    void getBlackList(int page);
    /// Takes a player off the black list.
    void release(const Player* player);
    using Object::release;
};

} // namespace quarn
