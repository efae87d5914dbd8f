/*
 * Sends fleets out and calls them back, and loads missions, scans, nebula data and reports. A
 * request consists of a remote method, arguments by position, a test that the answer must pass and
 * the outcomes to report; where the answer carries data, a reader turns it into objects. Both
 * launches ask isAllowed first and take their leading arguments from departure. Page numbers count
 * from 1 in the callers and from 0 on the server.
 */
#include "game/model/BattleProxy.h"

#include "game/model/Answers.h"
#include "game/model/MissionRows.h"
#include "game/model/NebulaRows.h"
#include "game/model/ProxyUtils.h"
#include "game/model/ReportRows.h"

namespace quarn {

using namespace answers;

namespace {

/// The list of nebula battle reports, as the screens and as the server number it.
constexpr int NebulaList = 3;
constexpr int NebulaListOnServer = 4;

/// "kind,type,amount" for each type of unit, joined by "|".
std::string armyText(const BattleTransaction& mission)
{
    // Ten units of type 0 with id 2 and five of type 0 with id 3 give "0,2,10|0,3,5". A mission
    // without units gives an empty text.
    std::vector<std::string> items;
    for (const SimpleArmy* units : mission.getArmyList())
        items.push_back(concat(units->getArmy()->getTypeID(), ',', units->getArmy()->getID(), ',', units->getAmount()));
    return join(items, "|");
}

} // namespace

// Builds the ten arguments with which both launches begin. The server reads them by position and
// the callers append their own behind them, so neither the order nor the number may change. The
// start is the current planet; the mission's own start is not consulted.
Value::Items BattleProxy::departure(const BattleTransaction& mission)
{
    const Location target = mission.getEndLoc();
    return {commander(),
            armyText(mission),
            mission.getTypeID(),
            ProxyUtils::getCurrentStarName(),
            hereX(),
            hereY(),
            hereZ(),
            target.getX(),
            target.getY(),
            target.getZ()};
}

void BattleProxy::doBattle(const BattleTransaction* mission)
{
    // A mission that is not allowed ends here, before anything is sent.
    if (!isAllowed(*mission, DOBATTLEFAILED))
        return;
    // Each cast gives null for a mission of another class. Such a mission is sent with the medal
    // flag false and 0 times; a joint raid can set the flag, but also sends 0 times.
    const auto* raid = as<const HaidaoAttack>(mission);
    const auto* jointRaid = as<const HaidaoUniteAttack>(mission);
    const bool buysMedals = (raid && raid->isBuyXunzhang()) || (jointRaid && jointRaid->isBuyXunzhang());

    // The constants fill places that the server expects and the client has no use for.
    Value::Items args = departure(*mission);
    // The four groups add 4, 4, 5 and 3 values to the ten from departure, 26 in all. An unused
    // place has to be filled, or the values behind it would move up.
    args.insert(args.end(), {buysMedals, mission->getSpeedPercent(), 0, 0});
    args.insert(args.end(), {mission->getMetal(), mission->getCrystal(), mission->getHH(), 0});
    args.insert(args.end(), {mission->getRandID(), "", "", "", ""});
    args.insert(args.end(), {mission->isReduceTime(), -1, raid ? raid->getTimes() : 0});
    perform(
        "nebrath.fleetService.xNewfleet", std::move(args), isTrue,
        {.success = DOBATTLESUCCESS, .failure = DOBATTLEFAILED, .reload = Reload::Refresh, .reloadsOnRefusal = true});
}

void BattleProxy::doCallBack(const BattleTransaction* mission)
{
    // Here and in doNebulaCallBack the event id comes before the commander; the other requests of
    // this class put the commander first.
    perform("nebrath.fleetService.fleetBack", {mission->getEventID(), commander()}, isTrue,
            {CALLBACKSUCCESS, CALLBACKFAILED});
}

void BattleProxy::doGetEvent(int showTypeID, int pageID)
{
    // Page 1 is asked for as 0. The list type is bound in front, so getTransaction receives it
    // together with each row, and rows that it turns into null are left out.
    perform("nebrath.eventService.getEventRaw", {commander(), showTypeID, pageID - 1}, isPage,
            {GETEVENTCOMPLETED, GETEVENTFAILED}, pageOf(std::bind_front(getTransaction, showTypeID)));
}

void BattleProxy::sense(Sense* sense)
{
    // The Ref keeps the scan alive until the answer comes, and the results are written into that
    // same object. The missions stand in the answer beside name, rate and cout; readRows passes
    // over these plain values because they are not records.
    const auto read = [sense = Ref(sense)](const Value& answer) {
        sense->setEndUser(answer["name"].text());
        sense->setPercent(answer["rate"].text());
        sense->setCount(answer["cout"].integer());
        return SenseResult{sense, readRows(answer, readScannedMission)};
    };
    perform("nebrath.starMapService.getStarExplorer",
            {commander(), sense->getStartLoc().format(), sense->getEndLoc().format()}, isRecord,
            {SENSESUCCESS, SENSEFAILED, Reload::StartRefreshLast}, read);
}

void BattleProxy::doNebulaAttack(const NebulaAttack* attack)
{
    if (!isAllowed(*attack, DONEBULAATTACKFAILED))
        return;
    // Two values follow the common ten, the battle type and the position, instead of the long tail
    // that doBattle sends.
    Value::Items args = departure(*attack);
    args.insert(args.end(), {idOf(attack->getBattleType()), idOf(attack->getPosition())});
    perform("nebrath.positionService.positionFleet", std::move(args), isTrue,
            {DONEBULAATTACKSUCCESS, DONEBULAATTACKFAILED, Reload::Refresh});
}

void BattleProxy::doNebulaCallBack(const NebulaAttack* attack)
{
    // Reports the same outcomes as doCallBack, so a listener for these hears of both kinds of
    // recall.
    perform("nebrath.positionService.fleetBack", {attack->getEventID(), commander()}, isTrue,
            {CALLBACKSUCCESS, CALLBACKFAILED});
}

void BattleProxy::getNebulaMap(int id)
{
    perform("nebrath.positionService.getPosition", {commander(), 0, id}, isList,
            {GETNEBULAMAPCOMPLETED, GETNEBULAMAPFAILED}, readNebulaMap);
}

void BattleProxy::getNebulaBattleInfo(BasicObject* subject)
{
    // The two sources differ only in the remote method and the key, a location or a report id. The
    // answer is read the same way for both, with the nebula bound as the reader's first argument
    // and kept alive by its Ref.
    const auto load = [](std::string_view method, const Value& key, const Ref<Nebula>& nebula) {
        perform(method, {commander(), key}, isRecord, {GETNEBULAREPORTCOMPLETED, GETNEBULAREPORTFAILED},
                std::bind_front(readNebulaBattle, nebula));
    };
    // A subject that is neither a nebula nor a report sends no request, so no outcome follows.
    if (Nebula* nebula = as<Nebula>(subject)) {
        load("nebrath.positionService.getBattle", nebula->getLocation().format(), nebula);
    } else if (const Report* report = as<Report>(subject)) {
        // A report brings no nebula of its own, so a new one is made at the report's target for
        // the reader to work with.
        const Ref<Nebula> place = make<Nebula>();
        place->setLocation(Location(report->getToLoc()));
        load("nebrath.positionService.getBattleReport", report->getID(), place);
    }
}

void BattleProxy::getStartNebulaBattleValue(const Nebula* nebula)
{
    // The values fill NebulaBid by position, so their order has to follow its fields.
    const auto read = [](const Value& answer) {
        return NebulaBid{answer["max"].number(), answer["has"].number(), answer["own"].number()};
    };
    perform("nebrath.positionService.getChallenge", {commander(), nebula->getLocation().format()}, isRecord,
            {GETNBVALUECOMPLETED, GETNBVALUEFAILED}, read);
}

void BattleProxy::setStartNebulaBattleValue(const Nebula* nebula, double value)
{
    perform("nebrath.positionService.challenge", {commander(), nebula->getLocation().format(), value}, isTrue,
            {SETNBVALUECOMPLETED, SETNBVALUEFAILED}, withTrue);
}

void BattleProxy::getHaidaoValue(const Location& location)
{
    perform("nebrath.positionService.getAttackCount", {commander(), location.format()}, isRecord,
            {GETHAIDAOVALUECOMPLETED, GETHAIDAOVALUEFAILED}, withAnswer);
}

void BattleProxy::getReportList(int pageID, int typeID)
{
    // List 3 is sent as 4 and its rows get the nebula reader; other types go out unchanged and use
    // the ordinary one.
    const bool isNebula = typeID == NebulaList;
    perform("nebrath.messageService.getMessageRow", {commander(), pageID - 1, isNebula ? NebulaListOnServer : typeID},
            isPage, {GETLISTCOMPLETED, GETLISTFAILED}, pageOf(isNebula ? readNebulaReportHeader : readReportHeader));
}

void BattleProxy::deleteReport(const std::vector<Ref<Report>>& reports)
{
    // With nothing to delete, neither DELETESUCCESS nor DELETEFAILED is reported, so a caller must
    // not wait for one.
    if (reports.empty())
        return;
    std::vector<std::string> ids;
    for (const Report* report : reports)
        ids.push_back(toText(report->getID()));
    // The reports 7 and 9 are sent as "7|9" in a single request. The test is looser than isTrue:
    // an answer other than a text or false counts as success.
    perform("nebrath.messageService.DelMessage", {commander(), join(ids, "|")}, isNoRefusal,
            {DELETESUCCESS, DELETEFAILED});
}

void BattleProxy::getReportDetail(Report* report)
{
    // The detail may come as a text or as a record; an answer with neither counts as a failure.
    const auto hasDetail = [](const Value& answer) { return answer["detail"].isText() || isRecord(answer["detail"]); };
    // Nebula reports are kept by another service, so the type of the report decides which one is
    // asked. Both answers go through the same test and reader.
    perform(report->getTypeID() == NebulaAttack::TYPE ? "nebrath.positionService.getMessageDetail"
                                                      : "nebrath.messageService.getMessageDetail",
            {commander(), report->getID()}, hasDetail, {GETDETAILCOMPLETED, GETDETAILFAILED},
            [header = Ref(report)](const Value& answer) { return readReportDetail(*header, answer); });
}

void BattleProxy::shareReport(const Report* report)
{
    perform("nebrath.messageService.shareMessage", {commander(), report->getID()}, isTrue, {SHARESUCCESS, SHAREFAILED},
            withTrue);
}

void BattleProxy::getBattleLost(const BattleReport* report)
{
    // The server's wood, iron and food are metal, crystal and hh, as in ArmyProxy::getInfo.
    const auto read = [](const Value& answer) {
        return BattleLoss{answer["wood"].number(), answer["iron"].number(), answer["food"].number()};
    };
    // The battle is looked up by the report's begin and end texts and not by the report id.
    perform("nebrath.insuranceService.getResource",
            {commander(), report->getPlayerBeginStr(), report->getPlayerEndStr()}, isRecord,
            {GETBATTLELOSTCOMPLETED, GETBATTLELOSTFAILED}, read);
}

} // namespace quarn
