#pragma once

#include <string>

namespace quarn {

class BattleTransaction;

/// What the list of fleet movements and their detail both ask of a movement.
class EventUtils {
public:
    EventUtils() = delete;

    /// Only an own fleet that is still on its way, or guards a friend, can turn back. Missiles never do.
    static bool canCallBack(const BattleTransaction& movement);
    static std::string getStartPlaceTxt(const BattleTransaction& movement);
};

} // namespace quarn
