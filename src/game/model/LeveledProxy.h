#pragma once

#include "game/model/RemoteProxy.h"
#include "game/model/core/facility/LeveledFacility.h"

namespace quarn {

/// What the proxies of buildings and technologies share.
class LeveledProxy : public RemoteProxy {
protected:
    /// Fills a catalogue entry from its row of a snapshot's table, if it has one.
    static void readRow(LeveledFacility& entry, const Value& table);
    /// Loads the coming levels into the facility, which is the success's body.
    static void loadLevels(std::string_view method, LeveledFacility* facility, Outcome outcome);
};

} // namespace quarn
