#pragma once

#include "game/model/core/Nebula.h"
#include "game/model/core/Player.h"
#include "game/model/core/report/Report.h"

#include <vector>

namespace quarn {

/// One player's part in a nebula battle.
struct NebulaFighter {
    static constexpr int STATE_FIGHTING = 1;
    static constexpr int STATE_OUT = 2;

    Ref<Player> player;
    int winNum = 0;
    int stateID = 0;
    BasicObject* type = nullptr; ///< A formation of `NebulaAttack`; null for an unknown one.
    BasicObject* pos = nullptr;  ///< A position of `NebulaAttack`; null for an unknown one.
};

/// The battle of two legions for a nebula, with a report for each round.
class NebulaBattleInfo : public BasicObject {
public:
    explicit NebulaBattleInfo(int id)
        : BasicObject(id)
    {}

    void setNebula(Nebula* nebula) { m_nebula = nebula; }
    Nebula* getNebula() const { return m_nebula; }
    void setLegionAName(std::string legionAName) { m_legionAName = std::move(legionAName); }
    const std::string& getLegionAName() const { return m_legionAName; }
    void setLegionBName(std::string legionBName) { m_legionBName = std::move(legionBName); }
    const std::string& getLegionBName() const { return m_legionBName; }
    /// The name of the legion that won.
    void setWinner(std::string winner) { m_winner = std::move(winner); }
    const std::string& getWinner() const { return m_winner; }
    void setRound(int round) { m_round = round; }
    int getRound() const { return m_round; }
    void setStateID(int stateID) { m_stateID = stateID; }
    int getStateID() const { return m_stateID; }

    void addLegionA(Player* player, int winNum, int stateID, int type, int pos);
    const std::vector<NebulaFighter>& getLegionA() const { return m_legionA; }
    void addLegionB(Player* player, int winNum, int stateID, int type, int pos);
    const std::vector<NebulaFighter>& getLegionB() const { return m_legionB; }
    void addReport(Report* report) { m_report.emplace_back(report); }
    const std::vector<Ref<Report>>& getReport() const { return m_report; }

private:
    Ref<Nebula> m_nebula;
    std::string m_legionAName;
    std::string m_legionBName;
    std::string m_winner;
    int m_round = 0;
    int m_stateID = 0;
    std::vector<NebulaFighter> m_legionA;
    std::vector<NebulaFighter> m_legionB;
    std::vector<Ref<Report>> m_report;
};

} // namespace quarn
