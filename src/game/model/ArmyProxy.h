#pragma once

#include "game/model/RemoteProxy.h"
#include "game/model/core/facility/Army.h"

namespace quarn {

/// The one body of `FleetProxy` and `GuardProxy`: the ship or defence types of the current planet. The entries last for
/// the run; each reload writes them in place.
class ArmyProxy : public RemoteProxy {
public:
    void doLogin(const Value& snapshot);
    void getRefresh(const Value& refresh);

    /// Loads the figures of one unit into the type.
    void getInfo(Army* army);
    /// Refits the type. Only the nation of the chosen level counts.
    void upgrade(const Army* army, const ArmyLevel* level);
    /// Strengthens the attack (kind 0) or the hp (kind 1) by one step; paying raises the chance.
    void qianghua(const Army* army, int kind, bool useMoney);

protected:
    struct Kind {
        /// The server's word for it.
        std::string_view name;
        Outcome getInfo;
        Outcome upgrade;
        Outcome qianghua;
    };

    explicit ArmyProxy(const Kind& kind)
        : m_kind(kind)
    {}

    virtual Army* getArmyByID(int id) const = 0;

private:
    Kind m_kind;
};

} // namespace quarn
