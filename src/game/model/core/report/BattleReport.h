#pragma once

#include "game/model/core/Player.h"
#include "game/model/core/facility/Army.h"
#include "game/model/core/facility/Tech.h"
#include "game/model/core/report/Report.h"

#include <vector>

namespace quarn {

/// How one type of unit fared in a battle.
struct ReportArmy {
    Ref<Army> army; ///< With the amount before the battle.
    double end = 0;
    double lost = 0;
};

/// One participant of a battle.
struct ReportSide {
    Ref<Player> player;
    std::vector<Ref<Tech>> techData; ///< The five combat technologies.
    std::vector<ReportArmy> armyData;
    std::string win; ///< What the side won; empty for nothing.
};

/// The course and the outcome of a battle.
class BattleReport : public Report {
public:
    using Report::Report;

    void addAttack(Player* player, std::vector<Ref<Tech>> techData, std::vector<ReportArmy> armyData, std::string win)
    {
        m_attack.push_back({player, std::move(techData), std::move(armyData), std::move(win)});
    }
    void addGuard(Player* player, std::vector<Ref<Tech>> techData, std::vector<ReportArmy> armyData, std::string win)
    {
        m_guard.push_back({player, std::move(techData), std::move(armyData), std::move(win)});
    }
    std::vector<ReportSide>& getAttack() { return m_attack; }
    const std::vector<ReportSide>& getAttack() const { return m_attack; }
    std::vector<ReportSide>& getGuard() { return m_guard; }
    const std::vector<ReportSide>& getGuard() const { return m_guard; }

    void setRound(int round) { m_round = round; }
    int getRound() const { return m_round; }
    /// The server's result code.
    void setResult(int result) { m_result = result; }
    int getResult() const { return m_result; }
    void setWinner(int winner) { m_winner = winner; }
    bool isAttackWin() const { return m_winner == 0; }
    bool isGuardWin() const { return m_winner == 1; }
    bool isNoWinner() const { return m_winner == 2; }

    /// What the attacker carried off.
    void setWinMetal(double winMetal) { m_winMetal = winMetal; }
    double getWinMetal() const { return m_winMetal; }
    void setWinCrystal(double winCrystal) { m_winCrystal = winCrystal; }
    double getWinCrystal() const { return m_winCrystal; }
    void setWinHH(double winHH) { m_winHH = winHH; }
    double getWinHH() const { return m_winHH; }

    /// The chance that the debris forms a moon.
    void setMoonPercent(double moonPercent) { m_moonPercent = moonPercent; }
    double getMoonPercent() const { return m_moonPercent; }
    void setMoon(std::string moon) { m_moon = std::move(moon); }
    const std::string& getMoon() const { return m_moon; }
    void setPeople(std::string people) { m_people = std::move(people); }
    const std::string& getPeople() const { return m_people; }
    void setRelic(std::string relic) { m_relic = std::move(relic); }
    const std::string& getRelic() const { return m_relic; }
    /// The planet, or its moon, was destroyed.
    void setDeleteStar(bool deleteStar) { m_deleteStar = deleteStar; }
    bool isDeleteStar() const { return m_deleteStar; }
    void setDeleteMoon(bool deleteMoon) { m_deleteMoon = deleteMoon; }
    bool isDeleteMoon() const { return m_deleteMoon; }

    /// The commander's own fleet before and after, as the server wrote it; an insurance claim sends both back.
    void setPlayerBeginStr(std::string playerBeginStr) { m_playerBeginStr = std::move(playerBeginStr); }
    const std::string& getPlayerBeginStr() const { return m_playerBeginStr; }
    void setPlayerEndStr(std::string playerEndStr) { m_playerEndStr = std::move(playerEndStr); }
    const std::string& getPlayerEndStr() const { return m_playerEndStr; }

private:
    std::vector<ReportSide> m_attack;
    std::vector<ReportSide> m_guard;
    int m_round = 0;
    int m_result = 0;
    int m_winner = 0;
    double m_winMetal = 0;
    double m_winCrystal = 0;
    double m_winHH = 0;
    double m_moonPercent = 0;
    std::string m_moon;
    std::string m_people;
    std::string m_relic;
    bool m_deleteStar = false;
    bool m_deleteMoon = false;
    std::string m_playerBeginStr;
    std::string m_playerEndStr;
};

} // namespace quarn
