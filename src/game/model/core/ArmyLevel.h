#pragma once

#include "game/model/core/ArmyParts.h"
#include "game/model/core/Nation.h"
#include "gamedata/Levels.h"

#include <vector>

namespace quarn {

class Army;
class ArmyLevel;

/// What the level table holds for one level of one type: a single record, a branch with a record for one or both
/// nations, or nothing past the top.
struct LevelSlot {
    /// In the order of the nations' ids.
    std::vector<ArmyLevel*> records;

    bool isEmpty() const { return records.empty(); }
    bool isBranch() const;
    /// The single record whatever the nation; on a branch that nation's record, or null.
    ArmyLevel* forNation(const Nation* nation) const;
};

/// One level of one ship or defence type: its name, its figures and what the refit to it costs. The records are shared
/// and never change.
class ArmyLevel : public Object {
public:
    /// The record for the army's type and nation, or null.
    static ArmyLevel* getArmyLevel(const Army* army, int level);
    static LevelSlot getLevelObject(const Army* army, int level);

    /// `stem` begins the text ids of the type, as in "Fleet.Fleet_Probe".
    ArmyLevel(std::string_view stem, const gamedata::LevelRow& row, bool hasNext);

    int getLevel() const { return m_row.level; }
    /// Five levels share a tier, and with it a name and a picture.
    int getTier() const { return gamedata::tierOf(m_row.level); }
    bool isMaximum() const { return !m_hasNext; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    /// Null below the type's first branch.
    Nation* getNation() const { return Nation::getNationByID(m_row.nation); }

    double getLoadAmount() const { return m_row.loadAmount; }
    double getSpeed() const { return m_row.speed; }
    double getHH() const { return m_row.hh; }
    double getHP() const { return m_row.hp; }
    double getShield() const { return m_row.shield; }
    double getAttack() const { return m_row.attack; }

    /// The cost of the refit to this level: four slots, the unused ones null. Empty at level 0.
    const std::vector<Ref<ArmyParts>>& getUpgradeInfo() const { return m_upgradeInfo; }

private:
    gamedata::LevelRow m_row;
    bool m_hasNext;
    std::string m_name;
    std::string m_description;
    std::vector<Ref<ArmyParts>> m_upgradeInfo;
};

} // namespace quarn
