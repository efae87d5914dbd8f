/*
 * Turns the level rows of ships and defences into shared `ArmyLevel` records, once, at the first
 * lookup. A lookup finds the type by kind code and id, gathers the records of the level into a
 * slot, and lets the slot choose by nation.
 */
#include "game/model/core/ArmyLevel.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/facility/Army.h"
#include "gamedata/Facilities.h"

#include <map>

namespace quarn {

namespace {

using gamedata::ArmyKind;

/// By army kind code and type id.
using LevelTable = std::map<std::pair<int, int>, std::vector<Ref<ArmyLevel>>>;

LevelTable buildTable()
{
    LevelTable table;
    for (const ArmyKind kind : {ArmyKind::Fleet, ArmyKind::Guard}) {
        for (const gamedata::FacilityRow& type : gamedata::armies(kind)) {
            const std::string stem = concat(kind == ArmyKind::Fleet ? "Fleet." : "Guard.", type.ename);
            const auto rows = gamedata::levels(kind, type.id);
            auto& records = table[{static_cast<int>(kind), type.id}];
            // The last row must hold the highest level. Comparing levels instead of positions
            // makes both nations' records at the top a maximum.
            for (const gamedata::LevelRow& row : rows)
                records.push_back(make<ArmyLevel>(stem, row, row.level < rows.back().level));
        }
    }
    return table;
}

} // namespace

bool LevelSlot::isBranch() const
{
    return !records.empty() && records.front()->getNation();
}

// A record without a nation fits everyone, even a null nation; on a branch a null nation finds
// nothing.
ArmyLevel* LevelSlot::forNation(const Nation* nation) const
{
    for (ArmyLevel* record : records) {
        if (!record->getNation() || record->getNation()->equals(nation))
            return record;
    }
    return nullptr;
}

ArmyLevel* ArmyLevel::getArmyLevel(const Army* army, int level)
{
    return army ? getLevelObject(army, level).forNation(army->getNation()) : nullptr;
}

LevelSlot ArmyLevel::getLevelObject(const Army* army, int level)
{
    static const LevelTable table = buildTable();
    const auto type = army ? table.find({army->getTypeID(), army->getID()}) : table.end();
    if (type == table.end())
        return {};
    LevelSlot slot;
    for (ArmyLevel* record : type->second) {
        if (record->getLevel() == level)
            slot.records.push_back(record);
    }
    return slot;
}

ArmyLevel::ArmyLevel(std::string_view stem, const gamedata::LevelRow& row, bool hasNext)
    : m_row(row)
    , m_hasNext(hasNext)
{
    // For the stem `Fleet.Fleet_Probe`, tier 2 and nation 1, the text ids are
    // `Fleet.Fleet_Probe_lv2_1` and `Fleet.Fleet_Probe_DESC_lv2_1`.
    const std::string model = concat("_lv", getTier(), getNation() ? concat("_", row.nation) : "");
    m_name = LocaleManager::getString(concat(stem, model));
    m_description = LocaleManager::getString(concat(stem, "_DESC", model));

    for (const auto& [id, count] : row.refit)
        m_upgradeInfo.push_back(ArmyParts::getPartsByID(id, count));
    // Pads the list with nulls, so readers can count on the fixed number of slots above level 0.
    if (row.level > 0)
        m_upgradeInfo.resize(gamedata::RefitSlots);
}

} // namespace quarn
