#pragma once

#include "game/model/core/Location.h"
#include "play/GameTest.h"
#include "runtime/core/Strings.h"

namespace quarn::test {

/// A veteran at 1:100:4, with a friend in slot 1, a stranger in slot 2, a colony in slot 5 and an NPC in slot 6.
class FleetTest : public GameTest {
protected:
    /// What varies among the arguments of a sending.
    struct Sending {
        std::string army;
        std::string letter;
        Location to;
        bool buysMedal = false;
        double speed = 1;
        int metal = 0;
        int crystal = 0;
        int hh = 0;
        int randID = -1;
        bool cutsTime = false;
        int raids = 0;
    };

    static RemoteCall newFleet(const Sending& s)
    {
        return call("fleetService.xNewfleet", Commander, s.army, s.letter, "母星", 1, 100, 4, s.to.getX(), s.to.getY(),
                    s.to.getZ(), s.buysMedal, s.speed, 0, 0, s.metal, s.crystal, s.hh, 0, s.randID, "", "", "", "",
                    s.cutsTime, -1, s.raids);
    }

    void SetUp() override { enterGame(); }

    /// From anywhere to a slot of the home system.
    void openSlot(int slot)
    {
        send("doClose");
        openMenu("星系图");
        tap(concat("Map_CellMC[", slot - 1, "]"));
        calls();
    }

    void openMission(int slot, std::string_view button)
    {
        openSlot(slot);
        tap(button);
    }

    /// Types into an input and leaves it, which commits the text.
    void enter(std::string_view path, std::string_view typed)
    {
        fill(path, typed);
        tap(Point{320, 40});
    }

    void choose(std::string_view combo, int option)
    {
        tap(combo);
        tap(concat("btn", option));
    }
};

} // namespace quarn::test
