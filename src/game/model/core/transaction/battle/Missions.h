#pragma once

#include "game/lang/LocaleManager.h"
#include "game/model/core/transaction/battle/BattleTransaction.h"

namespace quarn {

// The sixteen kinds of fleet mission. The dispatch screen tells them apart by `NAME()`.

/// An attack on a planet.
class Attack : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "g";
    static std::string NAME() { return LocaleManager::getString("Battle.ATTACK"); }
    Attack();
};

/// An attack that friends can join.
class UniteAttack : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "a";
    static std::string NAME() { return LocaleManager::getString("Battle.UNITEATTACK"); }
    UniteAttack();
};

/// An expedition into the unknown.
class Tanxian : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "m";
    static std::string NAME() { return LocaleManager::getString("Battle.TANXIAN"); }
    Tanxian();
};

/// Ships that stay at a friend's planet to defend it.
class UniteGuard : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "f";
    static std::string NAME() { return LocaleManager::getString("Battle.UNITEGUARD"); }
    UniteGuard();

    bool isStay() const override { return isAtTarget(); }
    bool isReach() const override { return false; }
};

/// Resources carried to another planet.
class Transport : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "y";
    static std::string NAME() { return LocaleManager::getString("Battle.TRANSPORT"); }
    Transport();
};

/// Ships that move to another of the commander's planets for good.
class Dispatch : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "p";
    static std::string NAME() { return LocaleManager::getString("Battle.DISPATCH"); }
    Dispatch();
};

/// The founding of a colony.
class Colony : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "z";
    static std::string NAME() { return LocaleManager::getString("Battle.COLONY"); }
    Colony();
};

/// The salvage of ruins, which may lie at the fleet's own start.
class Recycle : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "h";
    static std::string NAME() { return LocaleManager::getString("Battle.RECYCLE"); }
    Recycle();

    bool canTransaction() const override;
};

/// Probes sent to spy on a planet.
class Detect : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "t";
    static std::string NAME() { return LocaleManager::getString("Battle.DETECT"); }
    Detect();

    bool isStay() const override { return isAtTarget(); }
};

/// Base of the kinds that mine once they are at their target.
class MiningTransaction : public BattleTransaction {
public:
    BasicObject* getState() const override { return isAtTarget() ? STATE_KAICAI() : BattleTransaction::getState(); }

protected:
    using BattleTransaction::BattleTransaction;
};

/// A mining trip in the galaxy.
class Mine : public MiningTransaction {
public:
    static constexpr std::string_view TYPE = "c";
    static std::string NAME() { return LocaleManager::getString("Battle.MINE"); }
    Mine();
};

/// A mining trip to a nebula. It goes to the server under `Mine`'s code.
class NebulaMine : public MiningTransaction {
public:
    static constexpr std::string_view TYPE = "nebulaMine";
    static std::string NAME() { return LocaleManager::getString("Battle.NEBULAMINE"); }
    NebulaMine();
};

/// A strike with interplanetary missiles.
class Assault : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "d";
    static std::string NAME() { return LocaleManager::getString("Battle.ASSAULT"); }
    Assault();
};

/// A scan of the fleet movements at a planet. It carries nothing.
class Sense : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "sense";
    static std::string NAME() { return LocaleManager::getString("Battle.SENSE"); }
    Sense();

    /// The chance of success in the server's words.
    void setPercent(std::string percent) { m_percent = std::move(percent); }
    const std::string& getPercent() const { return m_percent; }
    void setCount(int count) { m_count = count; }
    int getCount() const { return m_count; }

private:
    std::string m_percent;
    int m_count = 0;
};

/// A raid on pirates.
class HaidaoAttack : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "g";
    static std::string NAME() { return LocaleManager::getString("Battle.HAIDAOATTACK"); }
    HaidaoAttack();

    /// The option to buy medals with the raid.
    void setBuyXunzhang(bool buyXunzhang) { m_buyXunzhang = buyXunzhang; }
    bool isBuyXunzhang() const { return m_buyXunzhang; }
    /// How many raids one sending asks for.
    void setTimes(int times) { m_times = times; }
    int getTimes() const { return m_times; }

private:
    bool m_buyXunzhang = false;
    int m_times = 0;
};

/// A raid on pirates that friends can join.
class HaidaoUniteAttack : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "a";
    static std::string NAME() { return LocaleManager::getString("Battle.HAIDAOUNITEATTACK"); }
    HaidaoUniteAttack();

    /// The option to buy medals with the raid.
    void setBuyXunzhang(bool buyXunzhang) { m_buyXunzhang = buyXunzhang; }
    bool isBuyXunzhang() const { return m_buyXunzhang; }

private:
    bool m_buyXunzhang = false;
};

/// Ships sent into the battle for a nebula, in a formation and at a position.
class NebulaAttack : public BattleTransaction {
public:
    static constexpr std::string_view TYPE = "x";
    static std::string NAME() { return LocaleManager::getString("Battle.NEBULAATTACK"); }
    NebulaAttack();

    /// The formations.
    static BasicObject* XXHH() { return getBattleTypeByID(0); }
    static BasicObject* ZXTJ() { return getBattleTypeByID(1); }
    static BasicObject* DXHL() { return getBattleTypeByID(2); }
    static BasicObject* QJ() { return getBattleTypeByID(3); }
    /// The positions.
    static BasicObject* P0() { return getPositionByID(0); }
    static BasicObject* P1() { return getPositionByID(1); }
    static BasicObject* P2() { return getPositionByID(2); }
    static BasicObject* P3() { return getPositionByID(3); }
    static BasicObject* P4() { return getPositionByID(4); }
    /// Null for an unknown number.
    static BasicObject* getBattleTypeByID(int id);
    static BasicObject* getPositionByID(int id);

    /// Null until set. Whatever is not one of the constants, or the id of one, changes nothing.
    BasicObject* getBattleType() const { return m_battleType; }
    void setBattleType(const BasicObject* battleType);
    void setBattleType(int id);
    BasicObject* getPosition() const { return m_position; }
    void setPosition(const BasicObject* position);
    void setPosition(int id);

private:
    Ref<BasicObject> m_battleType;
    Ref<BasicObject> m_position;
};

} // namespace quarn
