/*
 * Ties a tutorial task's id to what leads the player through it. For the guided ids a table holds
 * factories, and one that needs a facility looks it up only when called, so the guider gets what
 * the proxies hold at that moment. Ids from 39 on have no entry: there the links in the text lead
 * on, and a link's anchor names either a checklist item or a step on the map. The checklist is put
 * together anew for each use, so marking the text and following a link work from the same items
 * and keep no pointers in between.
 */
#include "game/view/task/Tutorial.h"

#include "framework/easymvc/Sender.h"
#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/TechProxy.h"
#include "game/model/core/Constants.h"
#include "game/tools/Facilities.h"
#include "game/view/build/Jobs.h"
#include "game/view/task/guide/BattleGuider.h"
#include "game/view/task/guide/BuildGuider.h"
#include "game/view/task/guide/LibaoGuider.h"
#include "game/view/task/guide/NebulaGuider.h"
#include "game/view/task/guide/UpgradeGuider.h"

#include <algorithm>

namespace quarn::tutorial {

using namespace gamedata;

namespace {

Building* live(BuildingID id)
{
    return Model::buildingProxy()->getBuildingByID(id);
}

Tech* live(TechID id)
{
    return Model::techProxy()->getTechByID(id);
}

Fleet* live(FleetID id)
{
    return Model::fleetProxy()->getFleetByID(id);
}

Guard* live(GuardID id)
{
    return Model::guardProxy()->getGuardByID(id);
}

using Guide = std::function<Ref<IGuider>()>;

// The id is captured and looked up inside the lambda. Looking it up here would freeze the pointer
// in the static table when that is first built, and each later guider would get the same one.
Guide order(auto id, int amount = 0)
{
    return [=] { return make<BuildGuider>(live(id), amount, false); };
}

// Differs from `order` in going on to the speed-up dialog once the order is placed. The amount is
// used for units only, so buildings and technologies leave it at 0.
Guide orderAndSpeedUp(auto id, int amount = 0)
{
    return [=] { return make<BuildGuider>(live(id), amount, true); };
}

Guide mission(std::string_view kind)
{
    return [=] { return make<BattleGuider>(kind); };
}

// Built on the first call and kept. Several ids may share a kind of guide: 3, 30 and 37 all lead
// to an attack, each with a guider of its own. Id 32 has no entry and so gets no guider.
const std::map<int, Guide>& guides()
{
    static const std::map<int, Guide> all = {
        {0, order(Building_Shipyard)},
        {1, order(Tech_energy)},
        {2, orderAndSpeedUp(Fleet_LightFighter, 1)},
        {3, mission(BattleGuider::ATTACK)},
        {4, mission(BattleGuider::RECYCLE)},
        {5, make<NebulaGuider>},
        {6, mission(BattleGuider::TANXIAN)},
        {7, orderAndSpeedUp(Building_Metal)},
        {8, orderAndSpeedUp(Building_Crystal)},
        {9, orderAndSpeedUp(Building_HH)},
        {10, orderAndSpeedUp(Tech_explore)},
        {11, orderAndSpeedUp(Building_RobotFactory)},
        {12, orderAndSpeedUp(Building_MetalStorage)},
        {13, orderAndSpeedUp(Building_CrystalStorage)},
        {14, orderAndSpeedUp(Building_SolarPlant)},
        {15, orderAndSpeedUp(Building_HHTank)},
        {16, orderAndSpeedUp(Tech_explore)},
        {17, order(Fleet_LightFighter, 50)},
        {18, orderAndSpeedUp(Fleet_LightFighter, 50)},
        {19, orderAndSpeedUp(Tech_microwave)},
        {20, orderAndSpeedUp(Building_ResearchLab)},
        {21, orderAndSpeedUp(Building_Shipyard)},
        {22, orderAndSpeedUp(Tech_armor)},
        {23, orderAndSpeedUp(Fleet_Probe, 10)},
        {24, mission(BattleGuider::DETECT)},
        {25, orderAndSpeedUp(Guard_RocketLauncher, 10)},
        {26, orderAndSpeedUp(Guard_LightLaser, 10)},
        {27, orderAndSpeedUp(Building_Alliance)},
        {28, orderAndSpeedUp(Tech_superSpace)},
        {29, make<UpgradeGuider>},
        {30, mission(BattleGuider::ATTACK)},
        {31, mission(BattleGuider::COLONY)},

        {33, make<LibaoGuider>},
        {34, order(Building_RobotFactory)},
        {35, order(Fleet_LightFighter, 1)},
        {36, mission(BattleGuider::DETECT)},
        {37, mission(BattleGuider::ATTACK)},
        {38, mission(BattleGuider::RECYCLE)},
    };
    return all;
}

struct ChecklistItem {
    std::string_view anchor;
    LeveledFacility* facility;
    int level;
};

// An anchor is made of the task's id and the item's number, so "39_2" is the second item of task
// 39. The ids used here have to agree with `isChecklist`.
std::vector<ChecklistItem> checklistItems()
{
    return {{"39_1", live(Building_Metal), 3},
            {"39_2", live(Building_Crystal), 3},
            {"39_3", live(Building_HH), 3},
            {"40_1", live(Building_MetalStorage), 4},
            {"40_2", live(Building_CrystalStorage), 4},
            {"40_3", live(Building_HHTank), 4},
            {"41_1", live(Building_Alliance), 3},
            {"41_2", live(Tech_superSpace), 3}};
}

constexpr std::string_view MapAnchors[] = {"42_1", "43_1", "44_1"};

} // namespace

// Each call makes a new guider that has not begun yet; it points at nothing until `start` is
// called on it.
Ref<IGuider> makeGuider(int taskID)
{
    const auto found = guides().find(taskID);
    return found == guides().end() ? nullptr : found->second();
}

bool isLedByLinks(int taskID)
{
    return taskID >= 39;
}

// Narrower than `isLedByLinks`: tasks 42 to 44 have links as well, but theirs open the map and
// have no level to compare.
bool isChecklist(int taskID)
{
    return taskID >= 39 && taskID <= 41;
}

bool endsChain(int taskID)
{
    return taskID == 31 || taskID == 42;
}

// A link is replaced only if the text holds it in exactly this form, tag and label together;
// otherwise it stays. For "39_1", `Building_Metal` at level 2 keeps its link while no job is found
// and is marked as under way once there is one. At level 3 it is marked as done.
std::string tickOff(std::string text)
{
    for (const auto& [anchor, facility, level] : checklistItems()) {
        const std::string link = concat("<a href=\"event:", anchor, "\">→[点击前往]</a>");
        // The level is tested before the job, so a facility at level 3 that is being raised to 4
        // counts as done and not as under way.
        if (facility->getLevel() >= level)
            text = replaceAll(text, link, "[已完成]");
        else if (findJob(facility))
            text = replaceAll(text, link, "[建造中]");
    }
    return text;
}

// The map anchors and the checklist anchors do not overlap, so at most one of the two branches
// acts.
void followLink(std::string_view anchor)
{
    if (std::ranges::count(MapAnchors, anchor) > 0)
        Sender::getInstance().sendNotification(Constants::DO_MAP);
    for (const ChecklistItem& item : checklistItems()) {
        if (item.anchor == anchor)
            openDetailOf(item.facility);
    }
}

} // namespace quarn::tutorial
