/*
 * Shows one planet slot and decides which actions it offers. onOpen() keeps the Star, then
 * showFacts() fills the texts and showActions() sets the buttons. relationTo() reduces the slot to
 * a single Relation bit, which is tested against the set of bits in each row of MissionButtons.
 * Missions go out as notifications with the Star as body, while bookmarks and friend requests go
 * to the proxies, whose answers arrive as notifications too.
 */
#include "game/view/map/MapDetail.h"

#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/transaction/battle/Missions.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/Planets.h"
#include "game/view/map/Slots.h"

namespace quarn {

namespace {

/// What a slot is to the commander. Each is a bit, so that a set of them is a number.
enum Relation { Empty = 1, Current = 2, Own = 4, Friend = 8, LegionMate = 16, Npc = 32, Stranger = 64 };

// The sets are sums of bits: Allies is 8 + 16 = 24 and Foes is 32 + 64 = 96.
constexpr int Allies = Friend | LegionMate;
constexpr int Foes = Npc | Stranger;

// One row ties a button to the relations that it is offered for. The letter travels as the type of
// the notification, which is DO_BATTLE unless the row names another.
struct MissionButton {
    std::string_view name;
    std::string_view letter;
    int offeredFor;
    std::string_view notification = Constants::DO_BATTLE;
};

// A button is enabled where its set shares a bit with the slot's relation. For "uniteGuardBtn" the
// set is 24, so a Friend (8) passes and an Own planet (4) does not. A new mission needs a row here
// and a button of that name in the clip.
constexpr MissionButton MissionButtons[] = {
    {"detectBtn", Detect::TYPE, Allies | Foes},
    {"senseBtn", "", Foes, Constants::DO_SENSE},
    {"dispatchBtn", Dispatch::TYPE, Own | Allies},
    {"colonyBtn", Colony::TYPE, Empty},
    {"recycleBtn", Recycle::TYPE, Current | Own | Allies | Foes},
    {"uniteGuardBtn", UniteGuard::TYPE, Allies},
    {"attackBtn", Attack::TYPE, Foes},
    {"assaultBtn", Assault::TYPE, Foes},
    {"transportBtn", Transport::TYPE, Own | Allies},
    {"mineBtn", Mine::TYPE, Friend},
    {"txBtn", Tanxian::TYPE, Npc},
};

// The first test that fits decides, so the order matters. The current planet counts as Current
// even if isMine() holds for it too, and a friend from the same legion is a Friend, without which
// "mineBtn" would not be offered.
Relation relationTo(const Star& star)
{
    if (star.isEmpty())
        return Empty;
    if (star.equals(Model::starProxy()->getStar()))
        return Current;
    if (star.isMine())
        return Own;
    if (star.isFriend())
        return Friend;
    const Legion* legion = ProxyUtils::getPlayer()->getLegion();
    // Either side may have no legion, and both are checked before the names are compared.
    if (legion && star.getLegion() && legion->getName() == star.getLegion()->getName())
        return LegionMate;
    return star.isNPC() ? Npc : Stranger;
}

} // namespace

MapDetail::MapDetail()
    : Screen("MapDetail_MC", {{StarProxy::ADDPOSSUCCESS, [] { showOutcome("Map.ADDPOSSUCCESS"); }},
                              {FriendProxy::ADDAPPLYSUCCESS, [] { showOutcome("Map.ADDAPPLYSUCCESS"); }},
                              {StarProxy::ADDPOSFAILED, &MapDetail::showFailure},
                              {FriendProxy::ADDAPPLYFAILED, &MapDetail::showFailure}})
{
    // The listeners are set up once but read m_star at the tap, so they serve whichever slot was
    // opened last. Each keeps its own copy of the row.
    for (const MissionButton& mission : MissionButtons)
        button(mission.name,
               {this, [this, mission] { sendNotification(mission.notification, m_star, mission.letter); }});
    button("moonBtn", {this, [this] { offerMoon(m_star); }});
    button("mailBtn", {this, [this] { sendNotification(Constants::DO_WRITEMAIL, m_star); }});
    button("friendBtn", {this, &MapDetail::_onAddFriend});
    button("addBtn", {this, &MapDetail::_onAddBookmark});
    button("deleteBtn", {this, &MapDetail::_onDeleteBookmark});
    // The dialog that covered this screen may have made the moon.
    clip().addEventListener(Event::ADDED_TO_STAGE, {this, [this] {
                                                        // The clip can reach the stage before onOpen() has
                                                        // set a star, and showFacts() needs one.
                                                        if (m_star)
                                                            showFacts();
                                                    }});
    DisplayObjectMap::addDisplayObject("MapDetail.mc", &clip());
}

// Star is only declared in the header, so the destructor, which lets go of m_star, stands here
// where the type is complete.
MapDetail::~MapDetail() = default;

void MapDetail::onOpen(const Notification& notification)
{
    m_star = notification.body<Star>();
    // The other methods use m_star unchecked, so without a Star the screen closes before any of
    // them runs.
    if (!m_star)
        return close();
    showFacts();
    showActions();
    buttonNamed("addBtn")->setVisible(notification.getType() != FromBookmarks);
    buttonNamed("deleteBtn")->setVisible(notification.getType() == FromBookmarks);
}

void MapDetail::showFacts()
{
    // An empty slot is treated as no planet: it gets no picture, no ruins and dashes for the rest.
    // Its name and location still come from m_star, and the vacant text appears only if the name
    // is empty too.
    const Star* planet = m_star->isEmpty() ? nullptr : m_star.get();
    showPlanet(clip().clip("stars"), planet);
    field("nameTxt")->setText(m_star->getName());
    field("locTxt")->setText(m_star->getLocation().format());
    field("vacantTxt")->setVisible(!planet && m_star->getName().empty());
    field("metalTxt")->setNumber(planet ? planet->getRelicMetal() : 0);
    field("crystalTxt")->setNumber(planet ? planet->getRelicCrystal() : 0);
    // The dashes go in first, so that nothing of the slot shown before remains where this one has
    // no owner or legion.
    for (const char* name : {"playerTxt", "legionTxt", "friendTxt", "moonTxt"})
        field(name)->setText("--");
    if (!planet)
        return;

    if (planet->getPlayer())
        showOwner(field("playerTxt"), *planet->getPlayer());
    if (planet->getLegion())
        field("legionTxt")->setText(planet->getLegion()->getName());
    field("friendTxt")->setText(LocaleManager::getString(planet->isFriend() ? "Map.ISFRIEND" : "Map.NOTFRIEND"));
    field("moonTxt")->setText(LocaleManager::getString(planet->isHasMoon() ? "Map.HASMOON2" : "Map.NOMOON"));
}

void MapDetail::showActions()
{
    const Relation relation = relationTo(*m_star);
    for (const MissionButton& mission : MissionButtons) {
        // Recycling is the one mission with a second condition: the relation must allow it and the
        // slot must have ruins.
        const bool lacksRuins = mission.letter == Recycle::TYPE && !m_star->isHasRelic();
        buttonNamed(mission.name)->setEnabled((mission.offeredFor & relation) && !lacksRuins);
    }
    buttonNamed("txBtn")->setVisible(relation == Npc);

    // Mail and friend requests need another player. The mask leaves out empty slots, the
    // commander's own planets and Npc, and the check of getPlayer() makes sure that _onAddFriend()
    // has someone to ask for.
    const bool isAnotherPlayers = (relation & (Allies | Stranger)) && m_star->getPlayer();
    buttonNamed("mailBtn")->setVisible(isAnotherPlayers);
    buttonNamed("friendBtn")->setVisible(isAnotherPlayers);
    // For a friend the button stays in sight but cannot be pressed.
    buttonNamed("friendBtn")->setEnabled(relation != Friend);
}

Button* MapDetail::buttonNamed(std::string_view name) const
{
    return as<Button>(clip().child(name));
}

void MapDetail::_onAddBookmark()
{
    Progress::open();
    Model::starProxy()->addPos(m_star->getLocation());
}

void MapDetail::_onDeleteBookmark()
{
    // The bookmarks screen, which lies beneath, takes the answer.
    Progress::open();
    Model::starProxy()->deletePos(m_star->getLocation());
}

void MapDetail::_onAddFriend()
{
    Progress::open();
    Model::friendProxy()->addApply(m_star->getPlayer());
}

} // namespace quarn
