/*
 * Turns a unit's level, bonuses and losses into what a report shows.
 */
#include "game/view/report/UnitMarks.h"

#include "game/model/core/facility/Army.h"
#include "runtime/core/Strings.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace quarn {

void showUnitMarks(const Army& army, MovieClip* level, TextField* attackAdd, TextField* hpAdd)
{
    // Frame numbers start at 1, so level 0 stops on frame 1 and level 3 on frame 4.
    level->gotoAndStop(army.getLevel()->getLevel() + 1);
    attackAdd->setText(concat("+", army.getAttackAdd(), "%"));
    hpAdd->setText(concat("+", army.getHPAdd(), "%"));
}

std::string lossText(double lost)
{
    // Negating 0 would give a negative zero, while 0 - 0 stays a plain 0.
    return toText(0 - lost);
}

} // namespace quarn
