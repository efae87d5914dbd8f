/*
 * Gives the legion screens a legion that is never null, so they fill their fields without testing
 * for one.
 */
#include "game/view/legion/KeptLegion.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "runtime/core/Strings.h"

namespace quarn {

Ref<Legion> keptLegion()
{
    if (Legion* kept = Model::legionProxy()->getLegion())
        return kept;
    return make<Legion>(Value(), "");
}

std::string headCount(const Legion& legion)
{
    return concat(legion.getMembers(), "/", legion.getMaxMember());
}

} // namespace quarn
