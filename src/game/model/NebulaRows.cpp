/*
 * Reads the map of nebulae and the state of a single nebula's battle from the server's answers.
 * For the map, a record's place in the answer becomes the nebula's id. For a battle, the nebula
 * passed in is updated in place and attached to a new battle object, which then receives the
 * legions, their fighters and a report for each round.
 */
#include "game/model/NebulaRows.h"

#include "game/model/Answers.h"
#include "game/model/core/Rank.h"

namespace quarn {

using namespace answers;

namespace {

// Two kinds of absence are kept apart: no list at all gives an empty text, a list with nothing for
// this side a default `LegionName`.
Nebula::LegionName readLegionName(const Value& legions, int side)
{
    if (!legions.isList())
        return "";
    return legions[side].isNothing() ? Nebula::LegionName() : legions[side].text();
}

Ref<Nebula> readNebula(int place, const Value& row)
{
    const Ref<Nebula> nebula = make<Nebula>(place, row["name"].text());
    // The same field is read twice, once as text and once as a number.
    nebula->setSwAdd(row["honour"].text());
    nebula->setShengwang(row["honour"].number());
    nebula->setBattleLegionNameA(readLegionName(row["league"], 0));
    nebula->setBattleLegionNameB(readLegionName(row["league"], 1));
    nebula->setOccupyState(row["occupy"].text());
    nebula->setLocation(Location(row["position"].text()));
    nebula->setMineAdd(row["resouce"].text());
    nebula->setState(row["status"].integer());
    nebula->setAssets(row["type"].integer());
    const int nation = row["union"].integer();
    // 0 is no id to look up but stands for `HAIDAO`.
    nebula->setNation(nation == 0 ? Nation::HAIDAO() : Nation::getNationByID(nation));
    return nebula;
}

// `add` chooses the side, so one loop serves both; `addLegionB` must keep the same signature as
// `addLegionA`.
void readFighters(NebulaBattleInfo& battle, decltype(&NebulaBattleInfo::addLegionA) add, const Value& side)
{
    for (const Value& row : rows(side)) {
        const Ref<Player> player = make<Player>(Value(), row["username"].text());
        player->setRank(make<Rank>(row["level"].integer()));
        (battle.*add)(player, row["winnum"].integer(), row["status"].integer(), row["type"].integer(),
                      row["pos"].integer());
    }
}

} // namespace

std::vector<Ref<Nebula>> readNebulaMap(const Value& answer)
{
    std::vector<Ref<Nebula>> nebulae;
    for (int place = 0; place < std::ssize(answer.items()); ++place) {
        // Gaps are skipped but still counted. Records at places 0 and 2 give two nebulae with the
        // ids 0 and 2, so an index into the result is not the place.
        if (isRecord(answer[place]))
            nebulae.push_back(readNebula(place, answer[place]));
    }
    return nebulae;
}

Ref<NebulaBattleInfo> readNebulaBattle(Nebula* nebula, const Value& answer)
{
    nebula->setNation(Nation::getNationByID(answer["union"].integer()));
    nebula->setName(answer["name"].text());

    const Ref<NebulaBattleInfo> battle = make<NebulaBattleInfo>(answer["id"].integer());
    const Value::Items rounds = rows(answer["report"]);
    battle->setNebula(nebula);
    // Set before the early return below, so the number of rounds is known even when a legion is
    // missing.
    battle->setRound(static_cast<int>(rounds.size()));
    battle->setStateID(answer["status"].integer());
    battle->setWinner(answer["win"].text());
    // Unless both legions are named, the battle goes back with its status and winner but without
    // legion names, fighters or reports.
    if (answer["league_one"].isNothing() || answer["league_two"].isNothing())
        return battle;

    // Each side's fighters stand under the name of its legion.
    battle->setLegionAName(answer["league_one"].text());
    battle->setLegionBName(answer["league_two"].text());
    // The names must be set before this, as they are read back as keys: with `league_one` "Orion"
    // the fighters come from `answer["Orion"]`.
    readFighters(*battle, &NebulaBattleInfo::addLegionA, answer[battle->getLegionAName()]);
    readFighters(*battle, &NebulaBattleInfo::addLegionB, answer[battle->getLegionBName()]);
    for (const Value& round : rounds) {
        const Ref<Report> report = make<Report>(round["id"].integer(), round["content"].text());
        report->setTypeID("x");
        battle->addReport(report);
    }
    return battle;
}

} // namespace quarn
