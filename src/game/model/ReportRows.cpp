/*
 * Builds report records from server rows in two stages. A header function first fills a list
 * entry; `readReportDetail` later takes that header and, by the shape of the answer and the
 * header's type letter, picks the battle, nebula, probe or notice reader. Units and levels come as
 * packed text, split at "@" between the units of a battle side, at "#" inside a unit and at ","
 * between the items of a list. Except for nebula rounds, the parties, their places and the read
 * state are copied from the header, not read from the detail answer.
 */
#include "game/model/ReportRows.h"

#include "game/model/Answers.h"
#include "game/model/ProxyUtils.h"
#include "game/model/UnitRows.h"
#include "game/model/core/ArmyParts.h"
#include "game/model/core/Rank.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "game/model/core/report/DetectReport.h"
#include "game/model/core/report/InfoReport.h"
#include "game/model/core/report/NebulaReport.h"

namespace quarn {

using namespace answers;

namespace {

/// The technologies whose levels begin a side's "tech" text. Its last item is the military rank.
constexpr int CombatTechs[] = {Tech::Tech_armor, Tech::Tech_laser, Tech::Tech_weapon, Tech::Tech_shield,
                               Tech::Tech_plasm};

/// Splits "place(user)". The user's name may itself hold parentheses.
std::pair<std::string, std::string> splitParty(const Value& party)
{
    std::string text = party.text();
    // The first "(" ends the place, and just one closing ")" is dropped: "A(Bo(x))" gives "A" and
    // "Bo(x)". Without a "(" the whole text is the place and the user is empty.
    const std::size_t open = text.find('(');
    if (open == std::string::npos)
        return {text, ""};
    if (text.ends_with(')'))
        text.pop_back();
    return {text.substr(0, open), text.substr(open + 1)};
}

Ref<Report> makeHeader(const Value& id, const Value& row)
{
    const Ref<Report> report = make<Report>(id.integer(), row["title"].text());
    report->setTime(row["time"].text());
    // Decoding first makes `substr` count characters instead of bytes, so a first character of
    // several bytes is not cut apart. `readReportDetail` compares this single letter.
    report->setTypeID(encodeUtf8(decodeUtf8(row["type"].text()).substr(0, 1)));
    return report;
}

/// Takes amount, level, nation and the two strengthenings from the fields that begin at `first`.
void readUnit(Army& army, const Value& parts, int first)
{
    // In a battle text field 0 is the unit's code, so `first` is 1 and the amount is field 1, the
    // refit fields 2 to 5. A probe's text has no code and starts at 0.
    army.setAmount(parts[first].number());
    applyRefit(army, {parts[first + 1], parts[first + 2], parts[first + 3], parts[first + 4]});
}

/// "f9" is ship 9 and "g3" defence 3; null for anything else.
Ref<Army> makeUnit(const std::string& code)
{
    // The size check also keeps `substr(1)` from throwing on an empty code. A lone letter has no
    // number and is looked up as -1.
    const int id = code.size() > 1 ? Value(code.substr(1)).integer(-1) : -1;
    if (code.starts_with('f'))
        return Fleet::getFleetByID(id);
    return code.starts_with('g') ? Guard::getGuardByID(id) : nullptr;
}

ReportSide getDetailInfo(const Value& row)
{
    ReportSide side{.player = make<Player>(Value(), row["user"].text()), .win = row["itemid"].text()};
    const Value levels = fields(row["tech"], ",");
    for (const int id : CombatTechs) {
        const Ref<Tech> tech = Tech::getTechByID(id);
        // The size of `techData` is the index of the next level, 0 for the armour and 4 for the
        // plasma, so the technology may be appended only after its level is set.
        tech->setLevel(levels[std::ssize(side.techData)].integer());
        side.techData.push_back(tech);
    }
    // The five levels fill positions 0 to 4, so a rank is there only when a sixth item follows:
    // "1,2,3,4,5,7" gives rank 7. "1,2,3,4,5" gives rank 0, where taking the last item unchecked
    // would pass off the plasma level as a rank.
    side.player->setRank(make<Rank>(levels.size() > std::size(CombatTechs) ? levels.items().back().integer() : 0));
    side.player->setLocation(Location(row["city"].text()));
    side.player->setPic(row["ico"].text());

    const Value before = fields(row["fleetbegin"], "@");
    const Value after = fields(row["fleetend"], "@");
    for (int index = 0; index < std::ssize(before.items()); ++index) {
        const Value parts = fields(before[index], "#");
        const Ref<Army> army = makeUnit(parts[0].text());
        // The entries before and after the battle are matched by position. An unknown unit is left
        // out, but `index` still moves on, so the units behind it keep their own end entry.
        if (!army)
            continue;
        readUnit(*army, parts, 1);
        // Only the amount is taken from the end text, and the loss is the difference: "f9#100"
        // before and "f9#60" after give 60 left and 40 lost.
        const double left = fields(after[index], "#")[1].number();
        side.armyData.push_back({army, left, army->getAmount() - left});
    }
    return side;
}

/// Adds the attackers and then the defenders; `complete` sees each side with its row first.
template<class Complete>
void readSides(BattleReport& report, const Value& detail, Complete complete)
{
    // The pairs hold pointers to the report's own lists, so `emplace_back` adds to the report
    // itself. `complete` gets the stored element by reference, and what it changes there stays.
    for (const auto& [member, sides] : {std::pair{"Attack", &report.getAttack()}, {"defence", &report.getGuard()}}) {
        for (const Value& row : rows(detail[member]))
            complete(sides->emplace_back(getDetailInfo(row)), row);
    }
}

Ref<Report> readBattle(int id, const Value& detail)
{
    const Ref<BattleReport> report = make<BattleReport>(id);
    // The turn is raised by one, so turn 5 is stored as round 6; `readNebulaRound` stores its turn
    // as it comes. Adding 1.0 makes the sum a double, which cannot overflow at the largest int.
    report->setRound(toInt(detail["turn"].integer() + 1.0));
    report->setWinner(detail["winner"].integer());
    report->setWinMetal(detail["winMetal"].number());
    report->setWinCrystal(detail["winCrystal"].number());
    report->setWinHH(detail["winHH"].number());
    report->setMoonPercent(detail["MoonPercent"].number());
    report->setMoon(detail["moon"].text());
    report->setRelic(detail["relic"].text());
    report->setPeople(detail["people"].text());
    report->setDeleteStar(isOne(detail["deleteStar"]));
    report->setDeleteMoon(isOne(detail["deleteMoon"]));
    report->setResult(detail["iswin"].integer());
    report->setDetail(detail);
    readSides(*report, detail, [&](const ReportSide& side, const Value& row) {
        // The begin and end texts are kept for the commander's own side only. With several rows in
        // his name the last one stays; with none, neither text is set.
        if (side.player->getName() == ProxyUtils::getGameID()) {
            report->setPlayerBeginStr(row["fleetbegin"].text());
            report->setPlayerEndStr(row["fleetend"].text());
        }
    });
    return report;
}

Ref<Report> readNebulaRound(const Report& header, const Value& answer)
{
    const Value& detail = answer["detail"];
    // Only the id and the name come from the header. Parties and time are read from the answer,
    // which is why `readReportDetail` returns this record without copying the header's fields over
    // it.
    const Ref<NebulaReport> report = make<NebulaReport>(header.getID(), header.getName());
    report->setRound(detail["turn"].integer());
    report->setResult(detail["iswin"].integer());
    report->setDetail(detail);
    report->setFromUser(answer["from"].text());
    report->setToUser(answer["to"].text());
    report->setTime(answer["time"].text());
    readSides(*report, detail, [](ReportSide& side, const Value& row) {
        // `getDetailInfo` has put the bare "itemid" text into `win`; here the name of the part
        // with that id replaces it.
        side.win = ArmyParts::getPartsNameByID(row["itemid"].integer(), 1);
    });
    return report;
}

/// One entry for each type id from 0, as far as the catalogue goes; none when the probes saw nothing of this kind.
template<class T>
DetectReport::Sighting<T> readSighting(const Value& text, Ref<T> (*makeByID)(int))
{
    if (text.text().empty())
        return std::nullopt;
    const Value items = fields(text, ",");
    std::vector<Ref<T>> seen;
    for (const Value& item : items.items()) {
        const Ref<T> facility = makeByID(static_cast<int>(seen.size()));
        // An item's position is its only link to a type: the third item belongs to id 2. Going on
        // after an unknown id would ask for the same id again, because `seen` has not grown, so
        // the list ends here.
        if (!facility)
            break;
        // Ships and defences come with amount and refit, while a building or a technology is just
        // a level.
        if constexpr (std::derived_from<T, Army>)
            readUnit(*facility, fields(item, "#"), 0);
        else
            facility->setLevel(item.integer());
        seen.push_back(facility);
    }
    return seen;
}

void getDRDetailInfo(DetectReport& report, const Value& detail)
{
    report.setBuildingList(readSighting(detail["build"], Building::getBuildingByID));
    report.setTechList(readSighting(detail["tech"], Tech::getTechByID));
    report.setFleetList(readSighting(detail["fleet"], Fleet::getFleetByID));
    report.setGuardList(readSighting(detail["guard"], Guard::getGuardByID));
}

Ref<Report> readProbe(int id, const Value& answer)
{
    const Value& detail = answer["detail"];
    const Ref<DetectReport> report = make<DetectReport>(id);
    getDRDetailInfo(*report, detail);
    report->setMetal(detail["Metal"].number());
    report->setCrystal(detail["Crystal"].number());
    report->setHH(detail["HH"].number());
    report->setPeople(detail["people"].number());
    report->setElectricity(detail["Energy"].number());
    report->setDetail(answer);

    // The probes that were sent become a fleet record with "prenum" as its amount; the number lost
    // is handed over beside it.
    const Ref<Fleet> probes = Fleet::getFleetByID(Fleet::Fleet_Probe);
    probes->setAmount(detail["prenum"].number());
    probes->setLevel(detail["level"].integer());
    report->setSendFleet(probes, detail["deadnum"].number());
    return report;
}

Ref<Report> readNotice(int id, const Value& detail)
{
    const Ref<InfoReport> report = make<InfoReport>(id);
    report->setContent(detail.text());
    return report;
}

} // namespace

Ref<Report> readReportHeader(const Value& row)
{
    const auto [toLoc, toUser] = splitParty(row["to"]);
    const auto [fromLoc, fromUser] = splitParty(row["from"]);
    const Ref<Report> report = makeHeader(row["id"], row);
    report->setRead(row["is_read"].integer() != 0);
    report->setToLoc(toLoc);
    report->setToUser(toUser);
    report->setFromLoc(fromLoc);
    report->setFromUser(fromUser);
    return report;
}

Ref<Report> readNebulaReportHeader(const Value& row)
{
    // The title is fixed, and the letter "x" is set here so that `readReportDetail` later takes
    // the nebula branch. These entries count as read from the start.
    const Ref<Report> report = make<Report>(row["id"].integer(), "星云战报");
    report->setRead(true);
    report->setTime(row["time"].text());
    report->setDescription(row["from"].text());
    report->setTypeID("x");
    report->setToLoc(row["position"].text());
    return report;
}

Ref<Report> readFriendReportHeader(const Value& row)
{
    // This list spells the id "ID" and gives place and user in separate members, so nothing has to
    // be split.
    const Ref<Report> report = makeHeader(row["ID"], row);
    report->setToLoc(row["toPlace"].text());
    report->setToUser(row["toUser"].text());
    report->setFromLoc(row["fromPlace"].text());
    report->setFromUser(row["fromUser"].text());
    return report;
}

Ref<Report> readReportDetail(const Report& header, const Value& answer)
{
    const std::string& letter = header.getTypeID();
    const Value& detail = answer["detail"];
    Ref<Report> report;
    // The shape is tested before the letter: a plain text is a notice whatever its letter says.
    if (detail.isText())
        report = readNotice(header.getID(), detail);
    else if (letter == "g" || letter == "a" || letter == "f")
        report = readBattle(header.getID(), detail);
    else if (letter == "t")
        report = readProbe(header.getID(), answer);
    else
        return letter == "x" ? readNebulaRound(header, answer) : nullptr;

    // A notice counts as not shared, whatever "IsAlliance" holds.
    report->setShared(!detail.isText() && isOne(answer["IsAlliance"]));
    report->setName(answer["title"].text());
    // The type is stored as the answer gives it, not cut to one letter as in the header.
    report->setTypeID(answer["type"].text());
    report->setTime(answer["time"].text());
    report->setToUser(header.getToUser());
    report->setToLoc(header.getToLoc());
    report->setFromUser(header.getFromUser());
    report->setFromLoc(header.getFromLoc());
    report->setRead(header.isRead());
    return report;
}

} // namespace quarn
