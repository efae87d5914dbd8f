/*
 * Builds name-only player records and paints a player's online band.
 */
#include "game/view/common/Players.h"

#include "game/model/core/PlayerTimeState.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<Player> playerNamed(std::string name)
{
    return make<Player>(Value(), std::move(name));
}

void showLastOnline(TextField* field, const Player& player)
{
    const PlayerTimeState* band = player.getTimeState();
    field->setText(nameOf(band));
    // Without a band the field keeps the colour it had.
    if (band)
        field->setTextColor(band->getColor());
}

} // namespace quarn
