/*
 * Supplies RegradePage with the rule for composing, and leaves all behaviour to that class.
 */
#pragma once

#include "game/view/upgrade/RegradePage.h"

namespace quarn {

/// The compose page: two parts make one of the next grade.
class HeCheng : public RegradePage {
public:
    // With two parts to a result, a cell of 7 lets the player spend up to 6 for 3 results. A
    // single part gets the tooFew message.
    explicit HeCheng(MovieClip* mc)
        : RegradePage(mc, {.perResult = 2,
                           .resultID = &ArmyParts::getNextPartsID,
                           .percent = &ArmyParts::getCompositePercent,
                           .request = &StarProxy::compositeParts,
                           .success = StarProxy::COMPOSITESUCCESS,
                           .failure = StarProxy::COMPOSITEFAILED,
                           .popupSymbol = "UpgradeArmy_CompositeResultMC",
                           .nothingChosen = "Build.HECHENGNOPARTS",
                           .tooFew = "Build.PARTSNOAMOUNT",
                           .noSuchGrade = "Build.PARTSISMAX"})
    {}
};

} // namespace quarn
