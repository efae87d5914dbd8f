#pragma once

#include "game/model/core/Assets.h"
#include "game/model/core/Location.h"
#include "game/model/core/Nation.h"

#include <optional>

namespace quarn {

/// A nebula that legions fight over, or a pirates' lair.
class Nebula : public BasicObject {
public:
    /// Troops may be sent; a battle is on; the mining right is won; bids are open.
    static BasicObject* STATE_SEND() { return getStateByID(0); }
    static BasicObject* STATE_BATTLE() { return getStateByID(1); }
    static BasicObject* STATE_MINE() { return getStateByID(2); }
    static BasicObject* STATE_STARTBATTLE() { return getStateByID(3); }

    /// Empty while nobody is at war; none where the server left a gap in its list.
    using LegionName = std::optional<std::string>;

    using BasicObject::BasicObject;

    void setLocation(const Location& location) { m_location = location; }
    const Location& getLocation() const { return m_location; }
    void setNation(Nation* nation) { m_nation = nation; }
    Nation* getNation() const { return m_nation; }
    /// Who holds it, in the server's words.
    void setOccupyState(std::string occupyState) { m_occupyState = std::move(occupyState); }
    const std::string& getOccupyState() const { return m_occupyState; }
    void setBattleLegionNameA(LegionName battleLegionNameA) { m_battleLegionNameA = std::move(battleLegionNameA); }
    const LegionName& getBattleLegionNameA() const { return m_battleLegionNameA; }
    void setBattleLegionNameB(LegionName battleLegionNameB) { m_battleLegionNameB = std::move(battleLegionNameB); }
    const LegionName& getBattleLegionNameB() const { return m_battleLegionNameB; }

    /// Null until set.
    void setState(BasicObject* state) { m_state = state; }
    BasicObject* getState() const { return m_state; }
    /// An unknown number keeps the state.
    void setState(int id);

    /// The resource that is mined there; null until set.
    void setAssets(Assets* assets) { m_assets = assets; }
    Assets* getAssets() const { return m_assets; }
    /// Takes a copy of metal, crystal or nuclear energy; any other number keeps the resource.
    void setAssets(int id);
    /// The mining yield in the server's words.
    void setMineAdd(std::string mineAdd) { m_mineAdd = std::move(mineAdd); }
    const std::string& getMineAdd() const { return m_mineAdd; }

    void setShengwang(double shengwang) { m_shengwang = shengwang; }
    double getShengwang() const { return m_shengwang; }
    /// The reputation bonus in the server's words.
    void setSwAdd(std::string swAdd) { m_swAdd = std::move(swAdd); }
    const std::string& getSwAdd() const { return m_swAdd; }

private:
    static BasicObject* getStateByID(int id);

    Location m_location;
    Ref<Nation> m_nation;
    std::string m_occupyState;
    LegionName m_battleLegionNameA = "";
    LegionName m_battleLegionNameB = "";
    Ref<BasicObject> m_state;
    Ref<Assets> m_assets;
    std::string m_mineAdd;
    double m_shengwang = 0;
    std::string m_swAdd;
};

} // namespace quarn
