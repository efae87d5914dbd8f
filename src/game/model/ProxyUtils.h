#pragma once

#include "framework/easymvc/utils/MultiCommand.h"
#include "game/model/core/Location.h"
#include "game/model/core/Player.h"

#include <optional>

namespace quarn {

/// Short ways to the commander, the current planet and the two reloads.
class ProxyUtils {
public:
    ProxyUtils() = delete;

    /// Start a full reload, or the lighter refresh.
    static void doLogin();
    static void getRefresh();

    /// The commander; never null, and always the same record.
    static Player* getPlayer();
    /// The commander's name; empty while logged out.
    static std::string getGameID();
    /// None while no planet is current: before the first snapshot and after logout.
    static std::optional<Location> getCurrentLocation();
    static std::string getCurrentStarName();

    static const std::vector<Ref<BasicObject>>& getServerList();
    static BasicObject* getCurrentServer();

    /// A new chain, not yet running, whose one step starts the reload and waits for its completion. After a failed
    /// reload it waits on for the next one.
    static Ref<MultiCommand> getDoLoginCommand();
    static Ref<MultiCommand> getRefreshCommand();
};

} // namespace quarn
