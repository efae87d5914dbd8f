#pragma once

#include "game/model/core/Assets.h"
#include "runtime/core/Numbers.h"

#include <string_view>

namespace quarn {

/// A requirement record: something that must hold before a facility can be ordered.
struct AssertInfo {
    std::string_view type;    ///< One of the ids of `AssertType`.
    Assets* assets = nullptr; ///< For a cost: the current planet's resource.
    int id = 0;               ///< For a level: the building or technology.
    double value = NaN;       ///< The least amount or level. NaN stands for absent, and no amount meets it.
};

/// The six types of requirement, and a factory for each.
class AssertType {
public:
    AssertType() = delete;

    static constexpr std::string_view ASSETS = "assets";
    static constexpr std::string_view ELECTRICITY = "electricity";
    static constexpr std::string_view BUILDING = "building";
    static constexpr std::string_view TECH = "tech";
    static constexpr std::string_view HASMOON = "hasMoon";
    static constexpr std::string_view SUIPIAN = "suipian";

    static AssertInfo createAssetsInfo(Assets* assets) { return {.type = ASSETS, .assets = assets, .value = 0}; }
    static AssertInfo createElectricityInfo(double value) { return {.type = ELECTRICITY, .value = value}; }
    static AssertInfo createBuildingInfo(int id, double value) { return {.type = BUILDING, .id = id, .value = value}; }
    static AssertInfo createTechInfo(int id, double value) { return {.type = TECH, .id = id, .value = value}; }
    static AssertInfo createHasMoon() { return {.type = HASMOON}; }
    static AssertInfo createSuipian() { return {.type = SUIPIAN}; }
};

} // namespace quarn
