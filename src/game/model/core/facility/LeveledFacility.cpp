/*
 * Extends the facility's costs with a shard cost.
 */
#include "game/model/core/facility/LeveledFacility.h"

namespace quarn {

LeveledFacility::LeveledFacility(int id, std::string name, std::string_view ename, std::string description)
    : Facility(id, std::move(name), ename)
{
    setDescription(std::move(description));
    // Must directly follow the base's three costs, since `SuipianSlot` is index 3.
    addAssertInfo(AssertType::createSuipian());
}

} // namespace quarn
