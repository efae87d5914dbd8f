#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/core/NebulaBattleInfo.h"
#include "game/model/core/report/BattleReport.h"
#include "game/model/core/transaction/battle/Missions.h"

namespace quarn {

/// The figures of the bidding for a nebula.
struct NebulaBid {
    /// The highest bid.
    double high = 0;
    double has = 0;
    /// The most that the commander can bid.
    double own = 0;
};

/// A scan, now with the owner's name, the chance and the count, and the missions that it saw.
struct SenseResult {
    Ref<Sense> t;
    std::vector<Ref<BattleTransaction>> list;
};

/// What a battle cost the commander.
struct BattleLoss {
    double metal = 0;
    double crystal = 0;
    double hh = 0;
};

/// Fleet missions, the nebula war and reports. It keeps no state.
class BattleProxy : public RemoteProxy {
public:
    static constexpr std::string_view DOBATTLESUCCESS = "com.vorn.quarn.model.BattleProxy.doBattleSuccess";
    static constexpr std::string_view DOBATTLEFAILED = "com.vorn.quarn.model.BattleProxy.doBattleFailed";

    static constexpr std::string_view CALLBACKSUCCESS = "com.vorn.quarn.model.BattleProxy.callBackSuccess";
    static constexpr std::string_view CALLBACKFAILED = "com.vorn.quarn.model.BattleProxy.callBackFailed";

    /// `PagedResult<BattleTransaction>`
    static constexpr std::string_view GETEVENTCOMPLETED = "com.vorn.quarn.model.BattleProxy.getEventCompleted";
    static constexpr std::string_view GETEVENTFAILED = "com.vorn.quarn.model.BattleProxy.getEventFailed";

    /// `PagedResult<Report>`
    static constexpr std::string_view GETLISTCOMPLETED = "com.vorn.quarn.model.BattleProxy.getListCompleted";
    static constexpr std::string_view GETLISTFAILED = "com.vorn.quarn.model.BattleProxy.getListFailed";

    static constexpr std::string_view DELETESUCCESS = "com.vorn.quarn.model.BattleProxy.deleteSuccess";
    static constexpr std::string_view DELETEFAILED = "com.vorn.quarn.model.BattleProxy.deleteFailed";

    /// `InfoReport`, `BattleReport`, `DetectReport` or `NebulaReport`; no body for a kind that is not known.
    static constexpr std::string_view GETDETAILCOMPLETED = "com.vorn.quarn.model.BattleProxy.getDetailCompleted";
    static constexpr std::string_view GETDETAILFAILED = "com.vorn.quarn.model.BattleProxy.getDetailFailed";

    /// `bool`
    static constexpr std::string_view SHARESUCCESS = "com.vorn.quarn.model.BattleProxy.shareSuccess";
    static constexpr std::string_view SHAREFAILED = "com.vorn.quarn.model.BattleProxy.shareFailed";

    /// `std::vector<Ref<Nebula>>`
    static constexpr std::string_view GETNEBULAMAPCOMPLETED = "com.vorn.quarn.model.BattleProxy.getNebulaMapCompleted";
    static constexpr std::string_view GETNEBULAMAPFAILED = "com.vorn.quarn.model.BattleProxy.getNebulaMapFailed";

    static constexpr std::string_view DONEBULAATTACKSUCCESS = "com.vorn.quarn.model.BattleProxy.doNebulaAttackSuccess";
    static constexpr std::string_view DONEBULAATTACKFAILED = "com.vorn.quarn.model.BattleProxy.doNebulaAttackFailed";

    /// `NebulaBattleInfo`
    static constexpr std::string_view GETNEBULAREPORTCOMPLETED =
        "com.vorn.quarn.model.BattleProxy.getNebulaReportCompleted";
    static constexpr std::string_view GETNEBULAREPORTFAILED = "com.vorn.quarn.model.BattleProxy.getNebulaReportFailed";

    /// `NebulaBid`
    static constexpr std::string_view GETNBVALUECOMPLETED = "com.vorn.quarn.model.BattleProxy.getNbValueCompleted";
    static constexpr std::string_view GETNBVALUEFAILED = "com.vorn.quarn.model.BattleProxy.getNbValueFailed";

    /// `bool`
    static constexpr std::string_view SETNBVALUECOMPLETED = "com.vorn.quarn.model.BattleProxy.setNbValueCompleted";
    static constexpr std::string_view SETNBVALUEFAILED = "com.vorn.quarn.model.BattleProxy.setNbValueFailed";

    /// `Value`: the answer, with "count", "max", "paycount" and "paymax".
    static constexpr std::string_view GETHAIDAOVALUECOMPLETED =
        "com.vorn.quarn.model.BattleProxy.getHaidaoValueCompleted";
    static constexpr std::string_view GETHAIDAOVALUEFAILED = "com.vorn.quarn.model.BattleProxy.getHaidaoValueFailed";

    /// `BattleLoss`
    static constexpr std::string_view GETBATTLELOSTCOMPLETED =
        "com.vorn.quarn.model.BattleProxy.getBattleLostCompleted";
    static constexpr std::string_view GETBATTLELOSTFAILED = "com.vorn.quarn.model.BattleProxy.getBattleLostFailed";

    /// `SenseResult`
    static constexpr std::string_view SENSESUCCESS = "com.vorn.quarn.model.BattleProxy.senseSuccess";
    static constexpr std::string_view SENSEFAILED = "com.vorn.quarn.model.BattleProxy.senseFailed";

    // Missions.

    /// Sends any mission but a nebula attack. A refusal by the server refreshes too, before it is announced.
    void doBattle(const BattleTransaction* mission);
    void doCallBack(const BattleTransaction* mission);
    /// The list is 0 for the commander's own missions, 1 for hostile ones and 2 for those of friends.
    void doGetEvent(int showTypeID, int pageID);
    void sense(Sense* sense);

    // The nebula war.

    /// The attack must have its formation and position.
    void doNebulaAttack(const NebulaAttack* attack);
    /// Announced like `doCallBack`.
    void doNebulaCallBack(const NebulaAttack* attack);
    /// This page is counted from 0.
    void getNebulaMap(int id);
    /// Takes a `Nebula`, which is updated in place, or a `Report`. Does nothing for anything else.
    void getNebulaBattleInfo(BasicObject* subject);
    void getStartNebulaBattleValue(const Nebula* nebula);
    void setStartNebulaBattleValue(const Nebula* nebula, double value);
    void getHaidaoValue(const Location& location);

    // Reports.

    /// The types are 0 to 3; the last holds the nebula battles.
    void getReportList(int pageID, int typeID);
    /// An empty list makes no call and announces nothing.
    void deleteReport(const std::vector<Ref<Report>>& reports);
    void getReportDetail(Report* report);
    void shareReport(const Report* report);
    void getBattleLost(const BattleReport* report);

private:
    /// The ten arguments with which every sending begins: who sends what, from where, to where.
    static Value::Items departure(const BattleTransaction& mission);
};

} // namespace quarn
