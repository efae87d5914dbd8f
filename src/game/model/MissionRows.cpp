/*
 * Builds mission objects from the server's rows: a letter chooses the class, and the row's fields
 * are then copied onto the new object. `getTransaction` reads the full row, picks between two
 * families of classes by the target, and adds the units that take part. `readScannedMission` reads
 * a shorter row with other field names and adds no units.
 */
#include "game/model/MissionRows.h"

#include "game/model/Answers.h"
#include "game/model/ProxyUtils.h"
#include "game/model/UnitRows.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/transaction/battle/Missions.h"

namespace quarn {

using namespace answers;

namespace {

// The order matters: the values are compared with the `showTypeID` that callers pass as 0, 1 or 2.
enum ListType { OwnList, EnemyList, FriendList };

/// An empty mission of the first of these kinds that has the letter.
template<class Kind, class... Others>
Ref<BattleTransaction> makeMission(std::string_view letter)
{
    // Kinds are tried in the order they are listed, so the first match wins if two share a letter.
    if (letter == Kind::TYPE)
        return make<Kind>();
    // Ends the recursion at compile time; without it the last step would ask for a `makeMission`
    // with no kind, which does not exist.
    if constexpr (sizeof...(Others) > 0)
        return makeMission<Others...>(letter);
    return nullptr;
}

Ref<BattleTransaction> getTransactionObject(std::string_view letter)
{
    return makeMission<Attack, Colony, Transport, Recycle, Detect, Assault, Dispatch, UniteGuard, UniteAttack, Mine,
                       Tanxian>(letter);
}

/// Against pirates and nebulae the letters stand for other kinds.
Ref<BattleTransaction> makeNebulaMission(std::string_view letter)
{
    // `NebulaMine` is recognised by the letter of `Mine`, so it cannot go through `makeMission`,
    // which compares each class with its own letter.
    if (letter == Mine::TYPE)
        return make<NebulaMine>();
    return makeMission<HaidaoAttack, HaidaoUniteAttack, NebulaAttack>(letter);
}

void addUnits(BattleTransaction& mission, const Value& row)
{
    const int id = row["id"].integer(-1);
    // The units of an `Assault` are looked up among the guards, those of every other mission among
    // the fleets. The same id can thus mean different units.
    const Ref<Army> army = as<Assault>(&mission) ? Ref<Army>(Guard::getGuardByID(id)) : Fleet::getFleetByID(id);
    // A unit that the lookup does not find is skipped, and the mission keeps the others.
    if (!army)
        return;
    applyRefit(*army,
               {.level = row["level"], .nation = row["nation"], .attackAdd = row["weapon"], .hpAdd = row["life"]});
    const Ref<SimpleArmy> units = make<SimpleArmy>(army);
    units->setAmount(row["num"].number());
    mission.add(units);
}

} // namespace

Ref<BattleTransaction> getTransaction(int showTypeID, const Value& row)
{
    const Location target(row["EndPlace"].text());
    const std::string letter = row["Type"].text();
    // An x of 0 marks a pirate or nebula target. The letter of `Mine` gives a `NebulaMine` there
    // and a `Mine` at any other x.
    const Ref<BattleTransaction> mission =
        target.getX() == 0 ? makeNebulaMission(letter) : getTransactionObject(letter);
    if (!mission)
        return nullptr;

    mission->setStartTime(row["StartTime"].text());
    mission->setEndTime(row["EndTime"].text());
    mission->setStartLoc(Location(row["StartPlace"].text()));
    mission->setEndLoc(target);
    mission->setEventID(row["ID"].integer());
    mission->setStayTime(row["StayTime"].number());
    mission->setToSec(row["toSec"].number());
    mission->setStateID(row["ifCallBack"].integer());
    mission->setUserName(row["username"].text());
    mission->setEndUser(row["enduser"].text());
    mission->setEndName(row["EndName"].text());
    mission->setMetal(row["Metal"].number());
    mission->setCrystal(row["Crystal"].number());
    mission->setHH(row["HH"].number());
    mission->setRandID(row["rand_id"].integer(-1));
    // A mission of the player's own is also recognised by name in the other lists. The next two
    // flags depend on the list alone, so an own mission in list 2 is both mine and a friend's.
    mission->setMine(showTypeID == OwnList || mission->getUserName() == ProxyUtils::getGameID());
    mission->setEnemy(showTypeID == EnemyList);
    mission->setFriend(showTypeID == FriendList);
    // Must follow the general fields, because it replaces the end time taken from `EndTime` with
    // the one from `time`.
    if (auto* attack = as<NebulaAttack>(mission)) {
        attack->setPosition(row["battlePos"].integer());
        attack->setBattleType(row["Battle_type"].integer());
        attack->setEndTime(row["time"].text());
    }
    for (const Value& units : rows(row["fleet"]))
        addUnits(*mission, units);
    return mission;
}

Ref<BattleTransaction> readScannedMission(const Value& row)
{
    // Only the ordinary kinds are tried here, whatever the target's x.
    const Ref<BattleTransaction> mission = getTransactionObject(row["type"].text());
    if (mission) {
        mission->setStartLoc(Location(row["startPlace"].text()));
        mission->setEndLoc(Location(row["endPlace"].text()));
        // In this row `time` fills the seconds value, whereas in `getTransaction` a field of that
        // name is an end time.
        mission->setToSec(row["time"].number());
        mission->setStateName(row["status"].text());
    }
    return mission;
}

} // namespace quarn
