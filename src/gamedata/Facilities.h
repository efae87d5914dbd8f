#pragma once

#include "gamedata/FacilityIDs.h"
#include "gamedata/Parts.h"
#include "gamedata/ShortList.h"

#include <span>
#include <string_view>

/// The four catalogues of what a planet can build. Costs and times are the server's and are not listed here.
namespace quarn::gamedata {

/// Something that must hold on the planet before a facility can be ordered.
struct Requirement {
    enum class Kind { Building, Tech, Electricity, Moon };

    Kind kind = Kind::Moon;
    int id = 0;    ///< Which building or technology.
    int value = 0; ///< Its least level, or the least spare electricity.
};

struct FacilityRow {
    int id;
    std::string_view ename; ///< The stem of its text ids.
    ShortList<Requirement, 3> requirements;
    /// What one strengthening step of a ship costs: its blueprint, the attack material, the hp material.
    ShortList<PartCount, 3> strengthening = {};
};

std::span<const FacilityRow> buildings();
std::span<const FacilityRow> techs();
std::span<const FacilityRow> fleets();
std::span<const FacilityRow> guards();
std::span<const FacilityRow> armies(ArmyKind kind);

/// Null for an id outside the catalogue.
const FacilityRow* findFacility(std::span<const FacilityRow> catalogue, int id);

} // namespace quarn::gamedata
