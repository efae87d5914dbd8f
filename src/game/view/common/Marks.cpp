/*
 * Turns unit levels, ranks, losses and names into badge frames and texts, so that screens agree on
 * offsets, signs and placeholders.
 */
#include "game/view/common/Marks.h"

#include "game/model/core/Rank.h"
#include "game/model/core/facility/Army.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace quarn {

void showUnitLevel(MovieClip* badge, const Army& army)
{
    // Frames count from 1, so level 0 shows frame 1 and level 3 shows frame 4.
    badge->gotoAndStop(army.getLevel()->getLevel() + 1);
}

void showUnitMarks(const Army& army, MovieClip* badge, TextField* attackAdd, TextField* hpAdd)
{
    showUnitLevel(badge, army);
    attackAdd->setText(concat("+", army.getAttackAdd(), "%"));
    hpAdd->setText(concat("+", army.getHPAdd(), "%"));
}

void showRank(MovieClip* badge, const Rank* rank)
{
    badge->gotoAndStop(rank ? toInt(rank->getLevel() + 1.0) : 1);
}

std::string lossText(double lost)
{
    // Subtracting from 0 keeps a zero loss at plain 0, where negating it would give a negative
    // zero.
    return toText(0 - lost);
}

std::string nameOrDashes(const BasicObject* record)
{
    return record ? record->getName() : "--";
}

} // namespace quarn
