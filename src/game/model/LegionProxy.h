/*
 * Declares what can be asked about legions, the names the outcomes go by and the two composite
 * payloads. Requests return nothing; when an answer comes, the proxy updates its kept legion where
 * needed and the success carries the payload noted above its name. Since state changes on the
 * answer and not on the call, read getLegion() after the success has been heard. Several requests
 * act on the kept legion, so getLeagueInfo comes first in practice, and getLegionUpgrade before
 * upgradeLegion.
 */
#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Medal.h"
#include "game/model/core/Player.h"

namespace quarn {

/// Where the commander stands with the legions.
struct LegionStanding {
    // These numbers are compared with the type in the server's answer, so they can't be renumbered
    // freely. NONE also stands in when the answer gives no type.
    static constexpr int NONE = -1;
    static constexpr int APPLIED = 0;
    static constexpr int MEMBER = 1;

    /// Null with `NONE`.
    Ref<Legion> legion;
    // Makes a default standing mean no legion, which readStanding relies on when it returns an
    // empty one.
    int type = NONE;
};

/// The kept legion with the figures of its next level, and the four medals with their stock and the amount needed.
struct LegionUpgradeInfo {
    // The proxy's own object, not a copy, so a later upgrade shows in it as well.
    Ref<Legion> legion;
    // In the order of Medal::getMedalList; in each, the amount is the stock and the next need
    // amount is what the next level takes.
    std::vector<Ref<Medal>> medal;
};

/// The legions. It keeps the commander's own, or the one applied to.
class LegionProxy : public RemoteProxy {
public:
    /// `PagedResult<Legion>`
    static constexpr std::string_view GETLISTCOMPLETED = "com.vorn.quarn.model.LegionProxy.getListCompleted";
    static constexpr std::string_view GETLISTFAILED = "com.vorn.quarn.model.LegionProxy.getListFailed";

    // This request has no reader, so the success only tells that the server didn't refuse.
    static constexpr std::string_view CREATELEGIONSUCCESS = "com.vorn.quarn.model.LegionProxy.createLegionSuccess";
    static constexpr std::string_view CREATELEGIONFAILED = "com.vorn.quarn.model.LegionProxy.createLegionFailed";

    /// `LegionStanding`
    static constexpr std::string_view GETINFOCOMPLETED = "com.vorn.quarn.model.LegionProxy.getInfoCompleted";
    // Having no legion isn't a failure: it completes with the type NONE. An answer that names a
    // membership but brings no info fails.
    static constexpr std::string_view GETINFOFAILED = "com.vorn.quarn.model.LegionProxy.getInfoFailed";

    /// `Player`: the commander.
    static constexpr std::string_view GETUSERINFOSUCCESS = "com.vorn.quarn.model.LegionProxy.getUserInfoSuccess";
    static constexpr std::string_view GETUSERINFOFAILED = "com.vorn.quarn.model.LegionProxy.getUserInfoFailed";

    // The reader returns an empty Any, so there's no payload; by then the kept legion and the
    // player's are both cleared.
    static constexpr std::string_view QUITSUCCESS = "com.vorn.quarn.model.LegionProxy.quitSuccess";
    static constexpr std::string_view QUITFAILED = "com.vorn.quarn.model.LegionProxy.quitFailed";

    /// `std::string`: the note.
    static constexpr std::string_view EDITUSERINFOSUCCESS = "com.vorn.quarn.model.LegionProxy.editUserInfoSuccess";
    static constexpr std::string_view EDITUSERINFOFAILED = "com.vorn.quarn.model.LegionProxy.editUserInfoFailed";

    /// `PagedResult<Player>`
    static constexpr std::string_view GETMEMBERCOMPLETED = "com.vorn.quarn.model.LegionProxy.getMemberCompleted";
    static constexpr std::string_view GETMEMBERFAILED = "com.vorn.quarn.model.LegionProxy.getMemberFailed";

    // Promoting, demoting and expelling share one server method, so these names are what tells a
    // listener which of them was done.
    static constexpr std::string_view UPSUCCESS = "com.vorn.quarn.model.LegionProxy.upSuccess";
    static constexpr std::string_view UPFAILED = "com.vorn.quarn.model.LegionProxy.upFailed";

    static constexpr std::string_view DOWNSUCCESS = "com.vorn.quarn.model.LegionProxy.downSuccess";
    static constexpr std::string_view DOWNFAILED = "com.vorn.quarn.model.LegionProxy.downFailed";

    static constexpr std::string_view DELETESUCCESS = "com.vorn.quarn.model.LegionProxy.deleteSuccess";
    static constexpr std::string_view DELETEFAILED = "com.vorn.quarn.model.LegionProxy.deleteFailed";

    /// `std::vector<Ref<Medal>>`: always the four kinds, in order.
    static constexpr std::string_view GETUSERMEDALCOMPLETED = "com.vorn.quarn.model.LegionProxy.getUserMedalCompleted";
    // A kind the commander has no row for is still in the list, with the amount its copy started
    // with.
    static constexpr std::string_view GETUSERMEDALFAILED = "com.vorn.quarn.model.LegionProxy.getUserMedalFailed";

    /// `std::vector<Ref<Medal>>`: always the four kinds, in order.
    static constexpr std::string_view GETMEDALCOMPLETED = "com.vorn.quarn.model.LegionProxy.getMedalCompleted";
    static constexpr std::string_view GETMEDALFAILED = "com.vorn.quarn.model.LegionProxy.getMedalFailed";

    // Donating and buying both name Reload::Refresh in their outcome, as both change what the
    // commander holds.
    static constexpr std::string_view DONATEMEDALSUCCESS = "com.vorn.quarn.model.LegionProxy.donateMedalSuccess";
    static constexpr std::string_view DONATEMEDALFAILED = "com.vorn.quarn.model.LegionProxy.donateMedalFailed";

    /// `PagedResult<Player>`
    static constexpr std::string_view GETAPPLYCOMPLETED = "com.vorn.quarn.model.LegionProxy.getApplyCompleted";
    static constexpr std::string_view GETAPPLYFAILED = "com.vorn.quarn.model.LegionProxy.getApplyFailed";

    /// `bool`
    static constexpr std::string_view DOAPPLYSUCCESS = "com.vorn.quarn.model.LegionProxy.doApplySuccess";
    static constexpr std::string_view DOAPPLYFAILED = "com.vorn.quarn.model.LegionProxy.doApplyFailed";

    /// `bool`
    static constexpr std::string_view REFUSEAPPLYSUCCESS = "com.vorn.quarn.model.LegionProxy.refuseApplySuccess";
    static constexpr std::string_view REFUSEAPPLYFAILED = "com.vorn.quarn.model.LegionProxy.refuseApplyFailed";

    /// `bool`
    static constexpr std::string_view CANCELAPPLYSUCCESS = "com.vorn.quarn.model.LegionProxy.cancelApplySuccess";
    static constexpr std::string_view CANCELAPPLYFAILED = "com.vorn.quarn.model.LegionProxy.cancelApplyFailed";

    /// `LegionUpgradeInfo`
    static constexpr std::string_view GETUPGRADECOMPLETED = "com.vorn.quarn.model.LegionProxy.getUpgradeCompleted";
    // Also the outcome when no legion is kept by the time the answer comes.
    static constexpr std::string_view GETUPGRADEFAILED = "com.vorn.quarn.model.LegionProxy.getUpgradeFailed";

    /// `bool`
    static constexpr std::string_view UPGRADESUCCESS = "com.vorn.quarn.model.LegionProxy.upgradeSuccess";
    static constexpr std::string_view UPGRADEFAILED = "com.vorn.quarn.model.LegionProxy.upgradeFailed";

    /// `Legion`: the kept one.
    static constexpr std::string_view EDITANNOUNCESUCCESS = "com.vorn.quarn.model.LegionProxy.editAnnounceSuccess";
    // Both kinds of announcement end under this pair, so a listener must remember which one it
    // sent.
    static constexpr std::string_view EDITANNOUNCEFAILED = "com.vorn.quarn.model.LegionProxy.editAnnounceFailed";

    /// `bool`
    static constexpr std::string_view APPLYSUCCESS = "com.vorn.quarn.model.LegionProxy.applySuccess";
    static constexpr std::string_view APPLYFAILED = "com.vorn.quarn.model.LegionProxy.applyFailed";

    /// `Legion`: the one that was asked about, filled in.
    static constexpr std::string_view GETDETAILCOMPLETED = "com.vorn.quarn.model.LegionProxy.getDetailCompleted";
    static constexpr std::string_view GETDETAILFAILED = "com.vorn.quarn.model.LegionProxy.getDetailFailed";

    static constexpr std::string_view BUYMEDALSUCCESS = "com.vorn.quarn.model.LegionProxy.buyMedalSuccess";
    static constexpr std::string_view BUYMEDALFAILED = "com.vorn.quarn.model.LegionProxy.buyMedalFailed";

    // Carries no payload; the new path is read from the kept legion.
    static constexpr std::string_view CHANGEPICSUCCESS = "com.vorn.quarn.model.LegionProxy.changePicSuccess";
    static constexpr std::string_view CHANGEPICFAILED = "com.vorn.quarn.model.LegionProxy.changePicFailed";

    /// The kept legion, or null.
    Legion* getLegion() const { return m_legion; }

    // Finding and joining one. An empty search text lists all.

    void getLeagueInfo();
    // Pages count from 1 here and in the other paged requests.
    void getLegionList(int pageID, const std::string& searchContent = {});
    // Filled in place: the id and name stay, the other details are overwritten. The legion must
    // not be null.
    void getLegionDetail(Legion* legion);
    void createLegion(const std::string& legionName);
    // On success this very object becomes the kept legion, with whatever fields it had been given
    // so far.
    void applyLegion(Legion* legion);
    void cancelApply();
    void quitLegion();

    // Members and applicants.

    void getUserInfo();
    // The note is written to the commander's player once the server has accepted it.
    void editUserInfo(const std::string& info);
    // When the commander is among the members read, the commander's own duty is brought up to date
    // too.
    void getLegionMember(int pageID, const std::string& searchTxt = {});
    void upMember(const Player* player);
    void downMember(const Player* player);
    void deleteMember(const Player* player);
    void getApply(int pageID);
    // Accepts the applicant; refuseApply sends the same request with false. Both need a kept
    // legion, whose id goes along.
    void doApply(const Player* player);
    void refuseApply(const Player* player);

    // Medals: the commander's stock, then the legion's.

    void getUserMedal();
    void getMedal();
    // The medal only says which kind is meant; how many to give is the second argument.
    void donateMedal(const Medal* medal, double amount);
    /// Each medal carries the amount to buy.
    void buyMedal(const Medal* medal1, const Medal* medal2, const Medal* medal3, const Medal* medal4);

    // Running the kept legion.

    void getLegionUpgrade();
    // Takes the next add and member limit from what getLegionUpgrade last stored in the kept
    // legion, so ask for that before each upgrade.
    void upgradeLegion();
    /// The external announcement is the legion's description, the internal one its paradigm.
    void editLegionAnnounce(const std::string& info, bool isExternal);
    // The path is stored in the kept legion after the server has agreed.
    void changePic(const std::string& path);

private:
    // The values are sent to the server as numbers, so the order and the numbers must stay.
    enum class DutyChange { Promote = 0, Demote = 1, Expel = 2 };

    // Bound to this proxy as the reader of getLeagueInfo, so the proxy must still exist when the
    // answer comes.
    LegionStanding readStanding(const Value& answer);
    void changeDuty(const Player* player, DutyChange change, Outcome outcome);
    // The shared part of doApply and refuseApply, which differ in the flag and the outcome.
    void judgeApplicant(const Player* player, bool isAccepted, Outcome outcome);

    // Null without a legion. An application and a membership are held alike, so the pointer alone
    // doesn't tell them apart; the standing does. It can turn null between a request and its
    // answer, hence the tests inside the readers.
    Ref<Legion> m_legion;
};

} // namespace quarn
