/*
 * Holds what must be in place before a building, technology, ship or defence can be ordered, as
 * tables that are evaluated at compile time. Small builder functions turn ids and numbers into
 * `Requirement` values, so that a row reads as a list of conditions; a ship's row adds the parts
 * that one strengthening step uses. Each row must stand at the index equal to its id, because
 * `findFacility` indexes instead of searching. Callers get spans over these tables, which live as
 * long as the program.
 */
#include "gamedata/Facilities.h"

namespace quarn::gamedata {

namespace {

// The enum type of the id chooses the overload and so the kind. The numbers alone could not tell:
// `Building_RobotFactory` and `Tech_laser` are both 4. A plain int does not compile here, as it
// converts to neither enum.
constexpr Requirement level(BuildingID id, int least)
{
    return {Requirement::Kind::Building, id, least};
}

constexpr Requirement level(TechID id, int least)
{
    return {Requirement::Kind::Tech, id, least};
}

// The id stays 0 because this kind refers to no facility. As 0 is also the id of `Building_Metal`,
// `kind` must be read before `id`.
constexpr Requirement electricity(int least)
{
    return {Requirement::Kind::Electricity, 0, least};
}

// Only the kind is set; `id` and `value` keep their default of 0, since the condition either holds
// or does not and has no least value.
constexpr Requirement moon()
{
    return {Requirement::Kind::Moon};
}

// The blueprint is needed once and both materials in equal number: `strengthening(10002, 5)` gives
// one of part 10002, five of 20001 and five of 20002.
constexpr ShortList<PartCount, 3> strengthening(int blueprint, int materials)
{
    return {{blueprint, 1}, {AttackMaterial, materials}, {HpMaterial, materials}};
}

// clang-format off
constexpr FacilityRow Buildings[] = {
    {Building_Metal, "Building_Metal", {level(Building_RobotFactory, 1)}},
    {Building_Crystal, "Building_Crystal", {level(Building_RobotFactory, 1)}},
    {Building_SolarPlant, "Building_SolarPlant", {level(Building_RobotFactory, 1)}},
    {Building_Alliance, "Building_Alliance", {level(Building_RobotFactory, 1)}},
    {Building_RobotFactory, "Building_RobotFactory", {}},
    {Building_HH, "Building_HH", {level(Building_SolarPlant, 1)}},
    {Building_ResearchLab, "Building_ResearchLab", {level(Building_RobotFactory, 1)}},
    {Building_Shipyard, "Building_Shipyard", {level(Building_RobotFactory, 1)}},
    {Building_Maintain, "Building_Maintain", {level(Building_RobotFactory, 10), level(Building_Shipyard, 10)}},
    {Building_FusionReactor, "Building_FusionReactor", {level(Building_HH, 5)}},
    {Building_MetalStorage, "Building_MetalStorage", {level(Building_Metal, 1)}},
    {Building_CrystalStorage, "Building_CrystalStorage", {level(Building_Crystal, 1)}},
    {Building_HHTank, "Building_HHTank", {level(Building_HH, 1)}},
    {Building_Storage, "Building_Storage",
        {level(Building_MetalStorage, 1), level(Building_CrystalStorage, 1), level(Building_HHTank, 1)}},
    {Building_MissileSilo, "Building_MissileSilo", {level(Building_Shipyard, 5), level(Building_FusionReactor, 2)}},
    {Building_Colony, "Building_Colony", {level(Building_Shipyard, 5), level(Building_FusionReactor, 5)}},
    {Building_SensorPhalanx, "Building_SensorPhalanx", {moon()}},
    {Building_JumpGate, "Building_JumpGate", {moon(), level(Building_Colony, 7), level(Building_SensorPhalanx, 1)}},
    {Building_NMFactory, "Building_NMFactory", {level(Building_RobotFactory, 20)}},
    {Building_Terraformer, "Building_Terraformer", {level(Building_NMFactory, 2)}},
};

// A row names direct conditions, not those that follow from them: `Tech_weapon` asks for
// `Tech_laser` 10 but leaves out `Tech_armor` 1, which `Tech_laser` itself needs. Three conditions
// are the limit. A fourth would make `ShortList` throw while the constant is evaluated, which
// stops the build.
constexpr FacilityRow Techs[] = {
    {Tech_microwave, "Tech_microwave", {level(Building_ResearchLab, 1)}},
    {Tech_armor, "Tech_armor", {level(Building_ResearchLab, 3)}},
    {Tech_superSpace, "Tech_superSpace", {level(Building_ResearchLab, 3)}},
    {Tech_explore, "Tech_explore", {level(Building_ResearchLab, 1)}},
    {Tech_laser, "Tech_laser", {level(Building_ResearchLab, 5), level(Tech_armor, 1)}},
    {Tech_energy, "Tech_energy", {level(Building_ResearchLab, 1)}},
    {Tech_galaxy, "Tech_galaxy", {level(Building_ResearchLab, 5)}},
    {Tech_pulse, "Tech_pulse", {level(Building_ResearchLab, 5)}},
    {Tech_weapon, "Tech_weapon", {level(Tech_laser, 10), level(Building_ResearchLab, 8)}},
    {Tech_shield, "Tech_shield", {level(Building_ResearchLab, 9), level(Tech_laser, 15)}},
    {Tech_computer, "Tech_computer", {level(Building_ResearchLab, 10), level(Tech_laser, 3), level(Tech_galaxy, 3)}},
    {Tech_burning, "Tech_burning", {level(Tech_galaxy, 10), level(Building_ResearchLab, 15)}},
    {Tech_plasm, "Tech_plasm", {level(Tech_shield, 15), level(Building_ResearchLab, 15)}},
    {Tech_ion, "Tech_ion", {level(Building_ResearchLab, 15), level(Tech_energy, 15), level(Tech_computer, 20)}},
    {Tech_neutron, "Tech_neutron", {level(Tech_burning, 15), level(Building_ResearchLab, 15)}},
    {Tech_photon, "Tech_photon", {level(Building_ResearchLab, 15), level(Tech_pulse, 20), level(Tech_burning, 20)}},
    {Tech_gravi, "Tech_gravi", {level(Building_ResearchLab, 20), level(Tech_ion, 25), level(Tech_computer, 25)}},
};

// Blueprints 10001 to 10008 belong to one ship each, while 10009 is shared by six; among those the
// step's cost differs only in the materials, 1, 5 or 10 of each. A new blueprint id also needs its
// row in the parts catalogue, or `findPart` gives null for it.
constexpr FacilityRow Fleets[] = {
    {Fleet_SolarSatellite, "Fleet_SolarSatellite", {level(Building_Shipyard, 10)}, strengthening(10009, 1)},
    {Fleet_LightFighter, "Fleet_LightFighter",
        {level(Building_Shipyard, 1), level(Tech_energy, 1)}, strengthening(10001, 5)},
    {Fleet_Maintainship, "Fleet_Maintainship",
        {level(Building_Shipyard, 2), level(Tech_computer, 1)}, strengthening(10009, 5)},
    {Fleet_HeavyFighter, "Fleet_HeavyFighter",
        {level(Building_Shipyard, 5), level(Tech_energy, 10)}, strengthening(10002, 5)},
    {Fleet_LargeCargo, "Fleet_LargeCargo",
        {level(Building_Shipyard, 5), level(Tech_computer, 3)}, strengthening(10009, 10)},
    {Fleet_Probe, "Fleet_Probe", {level(Building_Shipyard, 2), level(Tech_explore, 1)}, strengthening(10009, 1)},
    {Fleet_ColonyShip, "Fleet_ColonyShip",
        {level(Building_Shipyard, 10), level(Tech_computer, 10)}, strengthening(10009, 10)},
    {Fleet_Recycler, "Fleet_Recycler",
        {level(Building_Shipyard, 5), level(Tech_computer, 5)}, strengthening(10009, 10)},
    {Fleet_Cruiser, "Fleet_Cruiser", {level(Building_Shipyard, 11), level(Tech_energy, 15)}, strengthening(10003, 10)},
    {Fleet_Bomber, "Fleet_Bomber",
        {level(Building_Shipyard, 13), level(Building_Colony, 5), level(Tech_ion, 7)}, strengthening(10004, 10)},
    {Fleet_Cannonship, "Fleet_Cannonship",
        {level(Building_Shipyard, 15), level(Building_Colony, 10), level(Tech_ion, 15)}, strengthening(10005, 20)},
    {Fleet_Battleship, "Fleet_Battleship",
        {level(Building_Shipyard, 17), level(Building_Colony, 15), level(Tech_ion, 20)}, strengthening(10006, 20)},
    {Fleet_Destroyer, "Fleet_Destroyer",
        {level(Building_Shipyard, 20), level(Building_Colony, 20), level(Tech_ion, 25)}, strengthening(10007, 50)},
    {Fleet_Deathstar, "Fleet_Deathstar",
        {electricity(10000), level(Building_Shipyard, 20), level(Tech_gravi, 5)}, strengthening(10008, 50)},
};

// No row here gives a strengthening cost, so the list keeps its default and is empty. Code that
// takes a row from `armies` must expect that for a defence.
constexpr FacilityRow Guards[] = {
    {Guard_RocketLauncher, "Guard_RocketLauncher", {level(Building_Shipyard, 1)}},
    {Guard_LightLaser, "Guard_LightLaser", {level(Building_Shipyard, 2), level(Tech_armor, 1)}},
    {Guard_HeavyLaser, "Guard_HeavyLaser", {level(Building_Shipyard, 5), level(Tech_armor, 5)}},
    {Guard_PlasmaTurret, "Guard_PlasmaTurret", {level(Building_Shipyard, 7), level(Tech_armor, 8)}},
    {Guard_Missiles, "Guard_Missiles", {level(Building_Shipyard, 9), level(Tech_armor, 15)}},
    {Guard_SmallShield, "Guard_SmallShield", {level(Building_MissileSilo, 1)}},
    {Guard_LargeShield, "Guard_LargeShield", {level(Building_MissileSilo, 1)}},
    {Guard_Disturbing, "Guard_Disturbing", {level(Building_Shipyard, 18), level(Tech_armor, 25), moon()}},
};
// clang-format on

} // namespace

std::span<const FacilityRow> buildings()
{
    return Buildings;
}

std::span<const FacilityRow> techs()
{
    return Techs;
}

std::span<const FacilityRow> fleets()
{
    return Fleets;
}

std::span<const FacilityRow> guards()
{
    return Guards;
}

// An id identifies a unit only together with its kind: 3 is `Fleet_HeavyFighter` in one table and
// `Guard_PlasmaTurret` in the other.
std::span<const FacilityRow> armies(ArmyKind kind)
{
    return kind == ArmyKind::Fleet ? fleets() : guards();
}

const FacilityRow* findFacility(std::span<const FacilityRow> catalogue, int id)
{
    // Both bounds are tested before the cast, which would turn -1 into a huge index. `std::ssize`
    // keeps the comparison signed. With the eight defences, ids 0 to 7 give a row and 8 gives
    // null. The pointer leads into the catalogue that was passed in, and the row's own id is not
    // compared.
    return id >= 0 && id < std::ssize(catalogue) ? &catalogue[static_cast<std::size_t>(id)] : nullptr;
}

} // namespace quarn::gamedata
