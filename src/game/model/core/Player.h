#pragma once

#include "game/model/core/ArmyParts.h"
#include "game/model/core/CountingRecord.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Location.h"
#include "game/model/core/Nation.h"
#include "game/model/core/PlayerTimeState.h"
#include "game/model/core/Rank.h"
#include "runtime/core/Numbers.h"

#include <map>
#include <optional>
#include <vector>

namespace quarn {

/// One cell of the commander's parts bag.
struct BagCell {
    Ref<ArmyParts> parts; ///< With the amount in the cell; null for an empty cell.
    int cellTypeID = 0;   ///< 0 for a cell that has yet to be bought.
    int bagID = 0;        ///< The server's id of the cell.
};

/// The commander or another player.
class Player : public CountingRecord {
public:
    /// The strength bands by which the galaxy map colours a name.
    static constexpr int LEVEL1 = 1;
    static constexpr int LEVEL2 = 2;
    static constexpr int LEVEL3 = 3;

    static constexpr std::string_view ON_DAILYTIMETICKER = "onDailyTimeTicker";
    static constexpr std::string_view ON_DAILYTIMECOMPLETED = "onDailyTimeCompleted";

    /// Legion duties: head, deputy, elite, member.
    static BasicObject* DUTY_JUNTUANZHANG() { return getDutyByID(10); }
    static BasicObject* DUTY_FUJUNTUANZHANG() { return getDutyByID(11); }
    static BasicObject* DUTY_JINGYING() { return getDutyByID(12); }
    static BasicObject* DUTY_QUNZHONG() { return getDutyByID(0); }
    static BasicObject* getDutyByID(int id);

    using CountingRecord::CountingRecord;

    void setPicID(int picID) { m_picID = picID; }
    int getPicID() const { return m_picID; }
    /// The portrait's path or symbol name.
    void setPic(std::string pic) { m_pic = std::move(pic); }
    const std::string& getPic() const { return m_pic; }
    void setAdult(bool adult) { m_adult = adult; }
    bool isAdult() const { return m_adult; }
    void setVIP(int vip) { m_vip = vip; }
    int getVip() const { return m_vip; }
    void setLocation(std::optional<Location> location) { m_location = location; }
    const std::optional<Location>& getLocation() const { return m_location; }
    void setTimeState(PlayerTimeState* timeState) { m_timeState = timeState; }
    PlayerTimeState* getTimeState() const { return m_timeState; }
    void setFriendRatio(double friendRatio) { m_friendRatio = friendRatio; }
    double getFriendRatio() const { return m_friendRatio; }

    /// Star cores.
    void setMoneyPoint(double moneyPoint) { m_moneyPoint = moneyPoint; }
    double getMoneyPoint() const { return m_moneyPoint; }
    /// Gift money.
    void setLijin(double lijin) { m_lijin = lijin; }
    double getLijin() const { return m_lijin; }
    /// Shards.
    void setSuiPian(double suipian) { m_suipian = suipian; }
    double getSuiPian() const { return m_suipian; }

    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }
    void setLevelScore(double levelScore) { m_levelScore = levelScore; }
    double getLevelScore() const { return m_levelScore; }
    void setLevelNextScore(double levelNextScore) { m_levelNextScore = levelNextScore; }
    double getLevelNextScore() const { return m_levelNextScore; }
    void setPlayerLevel(int playerLevel) { m_playerLevel = playerLevel; }
    int getPlayerLevel() const { return m_playerLevel; }
    void setScore(double score) { m_score = score; }
    double getScore() const { return m_score; }
    void setRank(Rank* rank) { m_rank = rank; }
    Rank* getRank() const { return m_rank; }
    /// The place in the ranking.
    void setRankScore(double rankScore) { m_rankScore = rankScore; }
    int getRankScore() const { return toInt(m_rankScore); }

    void setLegion(Legion* legion) { m_legion = legion; }
    Legion* getLegion() const { return m_legion; }
    /// An unknown number keeps the duty.
    void setLegionDuty(int id);
    BasicObject* getLegionDuty() const { return m_legionDuty; }
    /// The player's own note in the legion.
    void setLegionInfo(std::string legionInfo) { m_legionInfo = std::move(legionInfo); }
    const std::string& getLegionInfo() const { return m_legionInfo; }
    void setLegionScore(double legionScore) { m_legionScore = legionScore; }
    double getLegionScore() const { return m_legionScore; }
    /// The legion's attack and defence bonus in percent.
    void setLegionAdd(double legionAdd) { m_legionAdd = legionAdd; }
    double getLegionAdd() const { return m_legionAdd; }
    void setApplyTime(std::string applyTime) { m_applyTime = std::move(applyTime); }
    const std::string& getApplyTime() const { return m_applyTime; }

    /// Replaces the cell of that number; a number that no bag can have is ignored.
    void addParts(int cellID, int cellTypeID, ArmyParts* parts, int bagID);
    /// By cell number; empty until the bag has been loaded.
    const std::vector<BagCell>& getParts() const { return m_partsList; }
    /// The part in the first cell that holds this id, or null.
    ArmyParts* getPartsByID(int id) const;
    void clearParts() { m_partsList.clear(); }

    void setShengWang(Nation* nation, double shengwang);
    /// The reputation with that nation; -1 while none is stored.
    double getShengwang(const Nation* nation) const;
    Nation* getShengwangNation(const Nation* nation) const;

    void setDailyTime(double seconds) { setCountdown(m_dailyTime, seconds); }
    double getDailyTime() const { return m_dailyTime.seconds; }

    /// A player of the same name.
    bool equals(const BasicObject* target) const override;

private:
    struct Reputation {
        Ref<Nation> nation;
        double amount = -1;
    };

    Reputation reputationWith(const Nation* nation) const;

    int m_picID = 0;
    std::string m_pic;
    bool m_adult = true;
    int m_vip = 0;
    std::optional<Location> m_location;
    Ref<PlayerTimeState> m_timeState;
    double m_friendRatio = 0;
    double m_moneyPoint = 0;
    double m_lijin = 0;
    double m_suipian = 0;
    int m_level = 0;
    double m_levelScore = 0;
    double m_levelNextScore = 0;
    int m_playerLevel = LEVEL1;
    double m_score = 0;
    Ref<Rank> m_rank;
    double m_rankScore = 0;
    Ref<Legion> m_legion;
    std::string m_legionInfo;
    double m_legionScore = 0;
    double m_legionAdd = 0;
    std::string m_applyTime;
    Ref<BasicObject> m_legionDuty = DUTY_QUNZHONG();
    std::vector<BagCell> m_partsList;
    std::map<int, Reputation> m_shengwang;
    Countdown m_dailyTime{ON_DAILYTIMETICKER, ON_DAILYTIMECOMPLETED};
};

} // namespace quarn
