/*
 * Supplies RegradePage with the rule for downgrading, and leaves all behaviour to that class.
 */
#pragma once

#include "game/view/upgrade/RegradePage.h"

namespace quarn {

/// The downgrade page: each part becomes one of the previous grade.
class Jiangji : public RegradePage {
public:
    // At one part to a result, the whole cell can be spent. Too few then means fewer than one,
    // which is why tooFew and nothingChosen share a text.
    explicit Jiangji(MovieClip* mc)
        : RegradePage(mc, {.perResult = 1,
                           .resultID = &ArmyParts::getPrevPartsID,
                           .percent = &ArmyParts::getDepositePercent,
                           .request = &StarProxy::depositeParts,
                           .success = StarProxy::DEPOSITESUCCESS,
                           .failure = StarProxy::DEPOSITEFAILED,
                           .popupSymbol = "UpgradeArmy_DepositeResultMC",
                           .nothingChosen = "Build.JIANGJINOPARTS",
                           .tooFew = "Build.JIANGJINOPARTS",
                           .noSuchGrade = "Build.PARTSNOJIANGJI"})
    {}
};

} // namespace quarn
