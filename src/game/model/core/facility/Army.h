#pragma once

#include "game/model/core/ArmyLevel.h"
#include "game/model/core/facility/Facility.h"

#include <optional>

namespace quarn {

/// The figures of one unit with all bonuses, as the server reckons them.
struct ArmyInfo {
    double capa = 0;    ///< Cargo.
    double consume = 0; ///< Nuclear energy used in flight.
    double metal = 0;
    double crystal = 0;
    double hh = 0;
    double hp = 0;
    double shield = 0;
    double speed = 0;
    double time = 0;
    double attack = 0;
};

/// Base of the ship and defence types. Name, description and figures are those of the current level, which is never
/// null.
class Army : public Facility {
public:
    /// The server's code for the kind: 1 for a ship, 0 for a defence.
    int getTypeID() const { return static_cast<int>(m_kind); }

    std::string getName() const override { return m_level->getName(); }
    std::string getDescription() const override { return m_level->getDescription(); }
    bool isMaximum() const override { return m_level->isMaximum(); }

    /// The nation that the type has been refitted for, or null.
    void setNation(Nation* nation) { m_nation = nation; }
    Nation* getNation() const { return m_nation; }
    /// Set the nation first: it chooses the branch. A level that the table lacks keeps the current one.
    void setLevel(int level);
    ArmyLevel* getLevel() const { return m_level; }

    double getLoadAmount() const { return m_level->getLoadAmount(); }
    double getSpeed() const { return m_level->getSpeed(); }
    double getHH() const { return m_level->getHH(); }
    double getHP() const { return m_level->getHP(); }
    double getShield() const { return m_level->getShield(); }
    double getAttack() const { return m_level->getAttack(); }

    /// For a master, the units on the current planet.
    void setAmount(double amount) { m_amount = amount; }
    double getAmount() const { return m_amount; }
    /// The build time of one unit in seconds.
    void setNeedTime(double needTime) { m_needTime = needTime; }
    double getNeedTime() const { return m_needTime; }
    /// None until it has been fetched.
    void setInfo(std::optional<ArmyInfo> info) { m_info = info; }
    const std::optional<ArmyInfo>& getInfo() const { return m_info; }

    /// Strengthening steps, each worth one percent.
    void setAttackAdd(int attackAdd) { m_attackAdd = attackAdd; }
    int getAttackAdd() const { return m_attackAdd; }
    void setHPAdd(int hpAdd) { m_hpAdd = hpAdd; }
    int getHPAdd() const { return m_hpAdd; }
    /// What the step of that number costs: a blueprint, then the attack material, then the hp material. Empty from step
    /// 100 on, and for a type that cannot be strengthened.
    std::vector<Ref<ArmyParts>> getQianghuaInfo(int level) const;

protected:
    /// Throws for an id that the level table lacks.
    Army(gamedata::ArmyKind kind, int id, std::string_view ename);

    void addQianghuaInfo(int partsID, int amount);
    void adoptRow(const gamedata::FacilityRow& row) override;

private:
    gamedata::ArmyKind m_kind;
    Ref<ArmyLevel> m_level;
    Ref<Nation> m_nation;
    double m_amount = 0;
    double m_needTime = 0;
    std::optional<ArmyInfo> m_info;
    int m_attackAdd = 0;
    int m_hpAdd = 0;
    std::vector<Ref<ArmyParts>> m_qianghuaInfo;
};

} // namespace quarn
