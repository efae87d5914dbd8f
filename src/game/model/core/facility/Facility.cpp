/*
 * Fills a facility's requirement list in two steps: the constructor adds the resource costs, and
 * `adoptRow` later appends the converted catalogue requirements of a master.
 */
#include "game/model/core/facility/Facility.h"

namespace quarn {

namespace {

AssertInfo toAssertInfo(const gamedata::Requirement& requirement)
{
    using enum gamedata::Requirement::Kind;
    switch (requirement.kind) {
    case Building:
        return AssertType::createBuildingInfo(requirement.id, requirement.value);
    case Tech:
        return AssertType::createTechInfo(requirement.id, requirement.value);
    case Electricity:
        return AssertType::createElectricityInfo(requirement.value);
    case Moon:
        break;
    }
    // A moon requirement ends up here, as it carries neither id nor value.
    return AssertType::createHasMoon();
}

} // namespace

Facility::Facility(int id, std::string name, std::string_view ename)
    : BasicObject(id, std::move(name))
    , m_ename(ename)
{
    // The order must match `MetalSlot`, `CrystalSlot` and `HHSlot`, because the cost accessors
    // index the list by them.
    for (Assets* assets : {Assets::METAL(), Assets::CRYSTAL(), Assets::HH()})
        addAssertInfo(AssertType::createAssetsInfo(assets));
}

void Facility::adoptRow(const gamedata::FacilityRow& row)
{
    // Appending leaves the cost slots at the front where they are.
    for (const gamedata::Requirement& requirement : row.requirements)
        addAssertInfo(toAssertInfo(requirement));
}

} // namespace quarn
