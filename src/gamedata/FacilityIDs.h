#pragma once

/// The server's ids of everything that a planet can build. Each id is also the index into its catalogue.
namespace quarn::gamedata {

enum BuildingID : int {
    Building_Metal,
    Building_Crystal,
    Building_SolarPlant,
    Building_Alliance,
    Building_RobotFactory,
    Building_HH,
    Building_ResearchLab,
    Building_Shipyard,
    Building_Maintain,
    Building_FusionReactor,
    Building_MetalStorage,
    Building_CrystalStorage,
    Building_HHTank,
    Building_Storage,
    Building_MissileSilo,
    Building_Colony,
    Building_SensorPhalanx,
    Building_JumpGate,
    Building_NMFactory,
    Building_Terraformer,
};

enum TechID : int {
    Tech_microwave,
    Tech_armor,
    Tech_superSpace,
    Tech_explore,
    Tech_laser,
    Tech_energy,
    Tech_galaxy,
    Tech_pulse,
    Tech_weapon,
    Tech_shield,
    Tech_computer,
    Tech_burning,
    Tech_plasm,
    Tech_ion,
    Tech_neutron,
    Tech_photon,
    Tech_gravi,
};

enum FleetID : int {
    Fleet_SolarSatellite,
    Fleet_LightFighter,
    Fleet_Maintainship,
    Fleet_HeavyFighter,
    Fleet_LargeCargo,
    Fleet_Probe,
    Fleet_ColonyShip,
    Fleet_Recycler,
    Fleet_Cruiser,
    Fleet_Bomber,
    Fleet_Cannonship,
    Fleet_Battleship,
    Fleet_Destroyer,
    Fleet_Deathstar,
};

enum GuardID : int {
    Guard_RocketLauncher,
    Guard_LightLaser,
    Guard_HeavyLaser,
    Guard_PlasmaTurret,
    Guard_Missiles,
    Guard_SmallShield,
    Guard_LargeShield,
    Guard_Disturbing,
};

/// The values are the codes that the server uses in unit lists.
enum class ArmyKind { Guard = 0, Fleet = 1 };

} // namespace quarn::gamedata
