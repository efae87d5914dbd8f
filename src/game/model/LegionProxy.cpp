/*
 * Sends the legion requests through perform, each with a check of the answer, a pair of outcome
 * names and, where the answer must be turned into a payload or stored, a reader. The readers share
 * m_legion: getLeagueInfo and applyLegion set it, cancelApply and quitLegion clear it, and the
 * upgrade, announcement, picture and applicant requests work on it. Call getLegionUpgrade before
 * upgradeLegion, because the first stores the next level's figures that the second makes current.
 * Callers count pages from 1, the server from 0.
 */
#include "game/model/LegionProxy.h"

#include "game/model/Answers.h"
#include "game/model/LegionRows.h"
#include "game/model/ProxyUtils.h"

namespace quarn {

using namespace answers;

namespace {

// Rejects an info of -1, and an info that is no collection when the type promises a legion. With
// type 1 and a plain text as info, needsInfo is true and the check fails; with type 5 the same
// info passes, and readStanding turns it into NONE.
bool isStanding(const Value& answer)
{
    const Value& info = answer["LeagueInfo"];
    const int type = answer["type"].integer();
    const bool needsInfo = type == LegionStanding::APPLIED || type == LegionStanding::MEMBER;
    return info.number() != -1 && (isCollection(info) || !needsInfo);
}

} // namespace

void LegionProxy::getLeagueInfo()
{
    perform("nebrath.leagueService.getleagueinfo", {commander()}, isStanding, {GETINFOCOMPLETED, GETINFOFAILED},
            std::bind_front(&LegionProxy::readStanding, this));
}

// Replaces m_legion on each answer, so a pointer taken from getLegion() earlier may no longer be
// the kept legion.
LegionStanding LegionProxy::readStanding(const Value& answer)
{
    // Without a legion the info is a list that begins with the empty text.
    const Value& info = answer["LeagueInfo"];
    // The type counts only when the info is a record with something in first place; otherwise the
    // standing is NONE, whatever type the answer names.
    const int type =
        isRecord(info) && info[0] != "" ? answer["type"].integer(LegionStanding::NONE) : LegionStanding::NONE;
    if (type == LegionStanding::APPLIED) {
        m_legion = readAppliedLegion(info);
    } else if (type == LegionStanding::MEMBER) {
        // The log arrives beside the info, not inside it, so it's passed on separately.
        m_legion = readOwnLegion(info, answer["LeagueLog"]);
        // Only a legion the commander belongs to goes to the player; one merely applied to stays
        // in m_legion.
        ProxyUtils::getPlayer()->setLegion(m_legion);
        ProxyUtils::getPlayer()->setLegionDuty(info["Duty"].integer());
    } else {
        m_legion = nullptr;
        // The default standing is NONE with a null legion. A type other than APPLIED or MEMBER
        // ends here too.
        return {};
    }
    return {m_legion, type};
}

void LegionProxy::getLegionList(int pageID, const std::string& searchContent)
{
    const Outcome outcome{GETLISTCOMPLETED, GETLISTFAILED};
    // Both branches share the reader and the outcome, so a listener can't tell a search from the
    // full list. Page 1 goes out as 0 in either case.
    const auto read = pageOf(readListedLegion);
    if (searchContent.empty())
        perform("nebrath.leagueService.getLeagueList", {pageID - 1}, isListPage, outcome, read);
    else
        perform("nebrath.leagueService.queryLeagueList", {searchContent, pageID - 1}, isListPage, outcome, read);
}

void LegionProxy::getLegionDetail(Legion* legion)
{
    // The bound Ref keeps the legion alive until the answer is read into it, even if the caller
    // has let go of it.
    perform("nebrath.leagueService.getLeagueDetail", {commander(), legion->getRawID()}, isRecord,
            {GETDETAILCOMPLETED, GETDETAILFAILED}, std::bind_front(readLegionDetail, Ref(legion)));
}

void LegionProxy::createLegion(const std::string& legionName)
{
    // No reader is given, so m_legion stays as it was; the new legion reaches it by a later
    // getLeagueInfo.
    perform("nebrath.leagueService.createLeague", {commander(), legionName}, isNoRefusal,
            {CREATELEGIONSUCCESS, CREATELEGIONFAILED});
}

void LegionProxy::applyLegion(Legion* legion)
{
    // Keeps the caller's own object, not a copy, and only once the server has said true. The Ref
    // in the capture holds it until then.
    const auto keep = [this, legion = Ref(legion)](const Value&) {
        m_legion = legion;
        return true;
    };
    perform("nebrath.leagueService.sendLeagueApply", {commander(), legion->getRawID()}, isTrue,
            {APPLYSUCCESS, APPLYFAILED}, keep);
}

void LegionProxy::cancelApply()
{
    // The player needs no change here, since an application doesn't put the legion there.
    const auto forget = [this](const Value&) {
        m_legion = nullptr;
        return true;
    };
    perform("nebrath.leagueService.delLeagueApply", {commander()}, isTrue, {CANCELAPPLYSUCCESS, CANCELAPPLYFAILED},
            forget);
}

void LegionProxy::quitLegion()
{
    // Membership is held in two places, so both must be cleared. The empty Any means the success
    // carries no payload.
    const auto leave = [this](const Value&) {
        m_legion = nullptr;
        ProxyUtils::getPlayer()->setLegion(nullptr);
        return Any();
    };
    perform("nebrath.leagueService.quitLeague", {commander()}, isNoRefusal, {QUITSUCCESS, QUITFAILED}, leave);
}

void LegionProxy::getUserInfo()
{
    // Writes into the commander's shared Player and returns that same object, so other holders of
    // it see the new figures too.
    const auto read = [](const Value& answer) {
        Player* player = ProxyUtils::getPlayer();
        player->setLegionScore(answer["score"].number());
        player->setLegionAdd(answer["percent"].number());
        player->setLegionDuty(answer["duty"].integer());
        player->setLegionInfo(answer["info"].text());
        player->setRankScore(answer["rank"].number());
        return player;
    };
    perform("nebrath.leagueService.getUserInfo", {commander()}, isRecord, {GETUSERINFOSUCCESS, GETUSERINFOFAILED},
            read);
}

void LegionProxy::editUserInfo(const std::string& info)
{
    // The answer holds nothing to read, so the note that was sent is stored instead. It's captured
    // by value because the caller's string may be gone by then.
    const auto keep = [info](const Value&) {
        ProxyUtils::getPlayer()->setLegionInfo(info);
        return info;
    };
    perform("nebrath.leagueService.changeUserInfo", {commander(), info}, isNoRefusal,
            {EDITUSERINFOSUCCESS, EDITUSERINFOFAILED}, keep);
}

void LegionProxy::getLegionMember(int pageID, const std::string& searchTxt)
{
    // Works like getLegionList, but the commander goes along in both requests.
    const Outcome outcome{GETMEMBERCOMPLETED, GETMEMBERFAILED};
    const auto read = pageOf(readLegionMember);
    if (searchTxt.empty())
        perform("nebrath.leagueService.getLeagueMember", {commander(), pageID - 1}, isListPage, outcome, read);
    else
        perform("nebrath.leagueService.searchLeagueMember", {commander(), searchTxt, pageID - 1}, isListPage, outcome,
                read);
}

void LegionProxy::upMember(const Player* player)
{
    changeDuty(player, DutyChange::Promote, {UPSUCCESS, UPFAILED});
}

void LegionProxy::downMember(const Player* player)
{
    changeDuty(player, DutyChange::Demote, {DOWNSUCCESS, DOWNFAILED});
}

void LegionProxy::deleteMember(const Player* player)
{
    changeDuty(player, DutyChange::Expel, {DELETESUCCESS, DELETEFAILED});
}

// The member is named by name, not by id, and the change goes out as its number: a promotion sends
// 0, a demotion 1, an expulsion 2. Nothing is stored here, so a member list already loaded keeps
// its old duties until it's asked for again.
void LegionProxy::changeDuty(const Player* player, DutyChange change, Outcome outcome)
{
    perform("nebrath.leagueService.improveLeagueMember", {commander(), player->getName(), static_cast<int>(change)},
            isTrue, outcome);
}

void LegionProxy::getApply(int pageID)
{
    perform("nebrath.leagueService.getLeagueApply", {commander(), pageID - 1}, isListPage,
            {GETAPPLYCOMPLETED, GETAPPLYFAILED}, pageOf(readLegionApplicant));
}

void LegionProxy::doApply(const Player* player)
{
    judgeApplicant(player, true, {DOAPPLYSUCCESS, DOAPPLYFAILED});
}

void LegionProxy::refuseApply(const Player* player)
{
    judgeApplicant(player, false, {REFUSEAPPLYSUCCESS, REFUSEAPPLYFAILED});
}

void LegionProxy::judgeApplicant(const Player* player, bool isAccepted, Outcome outcome)
{
    // The applicant is judged on behalf of the kept legion, so getLeagueInfo must have filled
    // m_legion first. Accepting and refusing differ only in the last argument.
    perform("nebrath.leagueService.applyLeague", {commander(), idOf(m_legion), player->getName(), isAccepted}, isTrue,
            outcome, withTrue);
}

void LegionProxy::getUserMedal()
{
    // The commander's stock comes as a list of rows, the legion's in getMedal as a record, hence
    // the different checks and readers.
    perform("nebrath.leagueService.getUserObjects", {commander()}, isList, {GETUSERMEDALCOMPLETED, GETUSERMEDALFAILED},
            readOwnMedals);
}

void LegionProxy::getMedal()
{
    perform("nebrath.leagueService.getMedal", {commander()}, isRecord, {GETMEDALCOMPLETED, GETMEDALFAILED},
            readLegionMedals);
}

// The amount is an argument of its own; the amount stored in the medal isn't used, unlike in
// buyMedal.
void LegionProxy::donateMedal(const Medal* medal, double amount)
{
    // The server confirms a donation with a text.
    perform("nebrath.leagueService.devoteLeague", {commander(), medal->getID(), amount}, isText,
            {DONATEMEDALSUCCESS, DONATEMEDALFAILED, Reload::Refresh});
}

void LegionProxy::buyMedal(const Medal* medal1, const Medal* medal2, const Medal* medal3, const Medal* medal4)
{
    // The two lists run in parallel: the third id belongs to the third amount. Medals with an
    // amount of zero are sent as well, and none of the four pointers may be null.
    std::vector<std::string> ids;
    std::vector<std::string> amounts;
    for (const Medal* medal : {medal1, medal2, medal3, medal4}) {
        ids.push_back(toText(medal->getID()));
        amounts.push_back(toText(medal->getAmount()));
    }
    perform("nebrath.propService.BuyProp", {hereX(), hereY(), hereZ(), commander(), join(ids, ","), join(amounts, ",")},
            isTrue, {BUYMEDALSUCCESS, BUYMEDALFAILED, Reload::Refresh});
}

void LegionProxy::getLegionUpgrade()
{
    // Tests m_legion when the answer comes, not when the request goes out, because quitting in
    // between clears it. The reader below relies on this and uses m_legion untested.
    const auto isUsable = [this](const Value& answer) { return m_legion && isRecord(answer); };
    const auto read = [this](const Value& answer) {
        m_legion->setNextMember(answer["member"].number());
        m_legion->setNextSubMember(answer["subhead"].number());
        // Kept as the raw value; upgradeLegion turns it into text.
        m_legion->setNextAdd(answer["uprate"]);
        return LegionUpgradeInfo{m_legion, readUpgradeMedals(answer)};
    };
    perform("nebrath.leagueService.getLeagueRise", {commander()}, isUsable, {GETUPGRADECOMPLETED, GETUPGRADEFAILED},
            read);
}

void LegionProxy::upgradeLegion()
{
    // The answer only confirms, so the new state is worked out from what getLegionUpgrade stored.
    // With level 3, a next add of 15 and a next limit of 60, the legion becomes level 4 with "15%"
    // and room for 60.
    const auto raise = [this](const Value&) {
        if (m_legion) {
            // Adding 1.0 does the sum in floating point, so it can't overflow an int before toInt
            // narrows it.
            m_legion->setLevel(toInt(m_legion->getLevel() + 1.0));
            // The fallback gives "0%" when there's no next add to show.
            m_legion->setAdd(m_legion->getNextAdd().text("0") + '%');
            m_legion->setMaxMember(m_legion->getNextMember());
        }
        return true;
    };
    perform("nebrath.leagueService.riseLeague", {commander()}, isTrue, {UPGRADESUCCESS, UPGRADEFAILED}, raise);
}

void LegionProxy::editLegionAnnounce(const std::string& info, bool isExternal)
{
    // One flag picks both the field to change and the method to call, so the two must stay in
    // step. Without a kept legion nothing is stored and the payload is null.
    const auto keep = [this, info, isExternal](const Value&) {
        if (m_legion && isExternal)
            m_legion->setDescription(info);
        else if (m_legion)
            m_legion->setParadigm(info);
        return m_legion;
    };
    perform(isExternal ? "nebrath.leagueService.changeLeagueExternalInfo"
                       : "nebrath.leagueService.changeLeagueInternalInfo",
            {commander(), info}, isTrue, {EDITANNOUNCESUCCESS, EDITANNOUNCEFAILED}, keep);
}

void LegionProxy::changePic(const std::string& path)
{
    // Stores the path that was sent, as the answer doesn't bring it back.
    const auto keep = [this, path](const Value&) {
        if (m_legion)
            m_legion->setPic(path);
        return Any();
    };
    perform("nebrath.leagueService.changePic", {commander(), path}, isTrue, {CHANGEPICSUCCESS, CHANGEPICFAILED}, keep);
}

} // namespace quarn
