/*
 * Keeps the unit types of one kind up to date and sends the orders for them. The kind's name
 * selects the part of the snapshot and of the refresh to read, and tells the server which units a
 * request is about. doLogin writes all the basic figures, getRefresh only the amounts, and the
 * other methods ask the server and report through the outcomes in m_kind.
 */
#include "game/model/ArmyProxy.h"

#include "game/model/Answers.h"
#include "game/model/UnitRows.h"

namespace quarn {

using namespace answers;

void ArmyProxy::doLogin(const Value& snapshot)
{
    const Value& table = snapshot[concat(m_kind.name, "Array")];
    // The ids are walked from 0 until getArmyByID gives null, so they must run without a gap;
    // types behind one would not be reached.
    for (int id = 0; Army* army = getArmyByID(id); ++id) {
        const Value& row = table[id];
        // A type without a row keeps the figures it had.
        if (!isCollection(row))
            continue;
        army->setAmount(row[0].number());
        army->setNeedMetal(row[2].number());
        army->setNeedCrystal(row[3].number());
        army->setNeedHH(row[4].number());
        army->setNeedTime(row[5].number());
        applyRefit(*army, {.level = row[6], .nation = row[7], .attackAdd = row[8], .hpAdd = row[9]});
    }
}

void ArmyProxy::getRefresh(const Value& refresh)
{
    const Value& amounts = refresh[m_kind.name];
    // The present amount is passed as the fallback for a unit that the refresh does not mention.
    for (int id = 0; Army* army = getArmyByID(id); ++id)
        army->setAmount(amounts[id].number(army->getAmount()));
}

void ArmyProxy::getInfo(Army* army)
{
    // The captured Ref keeps the type alive until the answer has been read.
    const auto read = [army = Ref(army)](const Value& answer) {
        // The server has its own words: wood is metal, iron is crystal, food is hh, life is hp and
        // weapon is attack.
        army->setInfo(ArmyInfo{.capa = answer["capa"].number(),
                               .consume = answer["consume"].number(),
                               .metal = answer["wood"].number(),
                               .crystal = answer["iron"].number(),
                               .hh = answer["food"].number(),
                               .hp = answer["life"].number(),
                               .shield = answer["shield"].number(),
                               .speed = answer["speed"].number(),
                               .time = answer["time"].number(),
                               .attack = answer["weapon"].number()});
        return army;
    };
    perform("nebrath.fleetService.getList", {here(), commander(), m_kind.name, army->getID()}, isRecord, m_kind.getInfo,
            read);
}

void ArmyProxy::upgrade(const Army* army, const ArmyLevel* level)
{
    // Without a level, or with a level that has no nation, the id 0 is sent.
    const Nation* nation = level ? level->getNation() : nullptr;
    perform("nebrath.propService.updateFleet", {commander(), army->getID(), m_kind.name, nation ? nation->getID() : 0},
            isTrue, m_kind.upgrade);
}

void ArmyProxy::qianghua(const Army* army, int kind, bool useMoney)
{
    perform("nebrath.propService.strengthFleet", {commander(), army->getID(), m_kind.name, kind, useMoney}, isTrue,
            m_kind.qianghua);
}

} // namespace quarn
