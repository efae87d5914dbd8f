#pragma once

#include "game/model/core/Player.h"

namespace quarn {

/// What every list of players tells: the name, the portrait and when the player was last online. The lists differ in
/// what they call the first and the last.
inline Ref<Player> readListedPlayer(const Value& row, std::string_view nameMember, std::string_view timeMember = "time")
{
    const Ref<Player> player = make<Player>(Value(), row[nameMember].text());
    player->setPic(row["ico"].text());
    player->setTimeState(PlayerTimeState::getStateByID(row[timeMember].integer()));
    return player;
}

} // namespace quarn
