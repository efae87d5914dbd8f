#pragma once

#include "game/model/core/facility/Facility.h"

namespace quarn {

/// One of the coming levels of a building or technology, as the server lists them.
struct LevelInfo {
    double metal = 0;
    double crystal = 0;
    double hh = 0;
    int level = 0;
    std::string other; ///< The level's effect in words.
    double time = 0;   ///< In seconds.
    double suipian = 0;
};

/// What buildings and technologies share: they are raised level by level, and a level may cost shards too.
class LeveledFacility : public Facility {
public:
    LeveledFacility(int id, std::string name, std::string_view ename, std::string description);

    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }

    /// NaN until it has been set, so a type that the server has not described is neither affordable nor at its top.
    double getNeedSuipian() const { return m_assertInfoList[SuipianSlot].value; }
    void setNeedSuipian(double amount) { m_assertInfoList[SuipianSlot].value = zeroIfNaN(amount); }

    /// The next level's build time in whole seconds.
    void setNeedTime(double seconds) { m_needTime = toInt(seconds); }
    double getNeedTime() const { return m_needTime; }

    /// Empty until it has been fetched.
    void setInfo(std::vector<LevelInfo> info) { m_info = std::move(info); }
    const std::vector<LevelInfo>& getInfo() const { return m_info; }

    bool isMaximum() const override { return Facility::isMaximum() && getNeedSuipian() == 0; }

private:
    int m_level = 0;
    std::vector<LevelInfo> m_info;
    int m_needTime = 0;
};

} // namespace quarn
