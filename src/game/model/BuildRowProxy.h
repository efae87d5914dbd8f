#pragma once

#include "game/model/RemoteProxy.h"
#include "game/model/core/transaction/ConstructionTransactions.h"
#include "game/model/core/transaction/TransactionQueue.h"

namespace quarn {

/// Mirrors the construction queue of the current planet. The client never finishes an item itself: when a countdown
/// ends it asks for a snapshot, and every snapshot replaces the queue.
class BuildRowProxy : public RemoteProxy {
public:
    static constexpr std::string_view ROWSUCCESS = "com.vorn.quarn.model.BuildRowProxy.rowSuccess";
    static constexpr std::string_view ROWFAILED = "com.vorn.quarn.model.BuildRowProxy.rowFailed";

    static constexpr std::string_view CANCELSUCCESS = "com.vorn.quarn.model.BuildRowProxy.cancelSuccess";
    static constexpr std::string_view CANCELFAILED = "com.vorn.quarn.model.BuildRowProxy.cancelFailed";

    static constexpr std::string_view SPEEDUPSUCCESS = "com.vorn.quarn.model.BuildRowProxy.speedUpSuccess";
    static constexpr std::string_view SPEEDUPFAILED = "com.vorn.quarn.model.BuildRowProxy.speedUpFailed";

    void doLogin(const Value& snapshot);
    /// Stops and drops the queue, until the next snapshot.
    void stop();

    /// Null while nothing is being built. Its members are `ConstructionTransaction`s.
    TransactionQueue* getQueue() const { return m_queue; }
    /// The queue's member for that facility, or null.
    BuildTransaction* getBuildTransaction(const Building* building) const;
    TechTransaction* getTechTransaction(const Tech* tech) const;
    bool isBuilding(const Building* building) const { return getBuildTransaction(building) != nullptr; }
    bool isTeching(const Tech* tech) const { return getTechTransaction(tech) != nullptr; }

    /// Orders the next level, or the transaction's amount of units.
    void doRow(const ConstructionTransaction* order);
    void doCancelRow(const ConstructionTransaction* member);
    /// Kinds 0 to 3 are the four steps paid in star cores, 4 to 7 the same in gift money.
    void speedUp(const ConstructionTransaction* member, int kind = 0);

private:
    void _onCompleted();

    Ref<TransactionQueue> m_queue;
};

} // namespace quarn
