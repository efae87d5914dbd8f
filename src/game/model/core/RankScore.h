#pragma once

#include "game/model/core/Task.h"

#include <vector>

namespace quarn {

/// One row of a ranking, of players or of legions.
class RankScore : public BasicObject {
public:
    /// The place.
    void setRankScore(double rankScore) { m_rankScore = rankScore; }
    double getRankScore() const { return m_rankScore; }
    /// A player's name, which may end in a title in parentheses, or a legion's.
    void setPlayerName(std::string playerName) { m_playerName = std::move(playerName); }
    const std::string& getPlayerName() const { return m_playerName; }
    /// The path of the portrait or emblem.
    void setPlayerIco(std::string playerIco) { m_playerIco = std::move(playerIco); }
    const std::string& getPlayerIco() const { return m_playerIco; }
    void setScore(double score) { m_score = score; }
    double getScore() const { return m_score; }
    void setLegionName(std::string legionName) { m_legionName = std::move(legionName); }
    const std::string& getLegionName() const { return m_legionName; }
    /// Empty in the rankings that list none.
    void setAchievement(std::vector<Ref<Task>> achievement) { m_achievement = std::move(achievement); }
    const std::vector<Ref<Task>>& getAchievement() const { return m_achievement; }
    void setFleetName(std::string fleetName) { m_fleetName = std::move(fleetName); }
    const std::string& getFleetName() const { return m_fleetName; }
    void setAttackAdd(std::string attackAdd) { m_attackAdd = std::move(attackAdd); }
    const std::string& getAttackAdd() const { return m_attackAdd; }
    void setShieldAdd(std::string shieldAdd) { m_shieldAdd = std::move(shieldAdd); }
    const std::string& getShieldAdd() const { return m_shieldAdd; }

private:
    double m_rankScore = 0;
    std::string m_playerName;
    std::string m_playerIco;
    double m_score = 0;
    std::string m_legionName;
    std::vector<Ref<Task>> m_achievement;
    std::string m_fleetName;
    std::string m_attackAdd;
    std::string m_shieldAdd;
};

} // namespace quarn
