/*
 * Runs the form on which a fleet is put together and sent. The state that its parts share is
 * `m_mission`: `setUp` creates it for the chosen kind, the target and unit controls change it, and
 * `estimate` reads it back to show speed, time, fuel and load. Picking another kind or sending
 * successfully replaces the mission and carries the target over. Where code sets a control itself,
 * a `Silence` keeps the control's listener from answering as if the player had done it.
 */
#include "game/view/battle/Battle.h"

#include "framework/easyui/CheckBox.h"
#include "framework/utils/CommUtils.h"
#include "framework/utils/Factory.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/battle/CargoPanel.h"
#include "game/view/battle/UnitPicker.h"
#include "game/view/common/Chooser.h"
#include "game/view/common/Planets.h"
#include "game/view/common/ServerClock.h"
#include "game/view/common/StarCores.h"

namespace quarn {

namespace {

/// An entry of the mission combo.
struct Kind {
    std::string_view letter;
    // A function rather than a text, because the table is a compile-time constant and the name is
    // looked up when the combo is filled.
    std::string (*name)();
    /// Null for the sweep, which has a screen of its own.
    Factory<BattleTransaction> create = nullptr;
    // Where this is false, `isTargetAllowed` refuses a target that is found among the player's
    // planets.
    bool mayTargetOwnPlanet = false;
};

template<class Mission>
constexpr Kind abroad{Mission::TYPE, &Mission::NAME, &construct<BattleTransaction, Mission>};
template<class Mission>
constexpr Kind anywhere{Mission::TYPE, &Mission::NAME, &construct<BattleTransaction, Mission>, true};

// An entry's position is both its index in the combo and the value of `m_kind`, so `kindNames` has
// to list every entry in this order, the sweep included.
constexpr Kind Kinds[] = {abroad<Detect>,     abroad<Attack>,      abroad<Assault>,   abroad<Colony>,
                          anywhere<Dispatch>, anywhere<Transport>, anywhere<Recycle>, anywhere<Mine>,
                          abroad<UniteGuard>, {"", &Sense::NAME},  abroad<Tanxian>,   abroad<UniteAttack>};

/// The first entry for a letter that none has.
int kindOf(std::string_view letter)
{
    for (int index = 0; const Kind& kind : Kinds) {
        // The test of `create` keeps the sweep from being found here, since `setUp` would call its
        // null factory.
        if (kind.create && kind.letter == letter)
            return index;
        ++index;
    }
    return 0;
}

AnyList kindNames()
{
    AnyList names;
    for (const Kind& kind : Kinds)
        names.emplace_back(kind.name());
    return names;
}

std::string percentCaption(const Any& choice)
{
    // The choice 0.9 reads "90%", and a choice without a value counts as 1.0 and reads "100%".
    return toFixed(choice.valueOr(1.0) * 100, 0) + "%";
}

std::vector<Ref<Star>> otherOwnPlanets()
{
    std::vector<Ref<Star>> planets = Model::starProxy()->getStarList();
    // Works on a local copy of the list, so the proxy's own list keeps the current planet and the
    // empty ones.
    std::erase_if(planets, [](const Star* star) { return star->isEmpty() || star == Model::starProxy()->getStar(); });
    return planets;
}

} // namespace

Battle::Battle()
    : Screen("Battle_MC",
             {{BattleProxy::DOBATTLESUCCESS, &Battle::_onSent}, {BattleProxy::DOBATTLEFAILED, &Battle::showFailure}})
    , m_battleTypeCbo(createChooser(clip().child("battleTypeCbo"), "Battle_BattleTypeCboMC", kindNames(), textCaption))
    , m_endLocCbo(createChooser(clip().child("endLocCbo"), "Battle_EndLocCboMC", {}, planetCaption))
    , m_speedPercentCbo(createChooser(clip().child("speedPercentCbo"), "Battle_SpeedPercentCboMC",
                                      {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}, percentCaption))
    , m_timeCut(CheckBox::createCheckBoxOnStage(clip().child("prop/cbk")))
    , m_target(clip(), {this, &Battle::_onTargetEdited})
    , m_units(make<UnitPicker>(clip(), Callback<>{this, &Battle::_onUnitsChanged}))
    , m_cargo(make<CargoPanel>(clip().clip("loadAmountMC")))
{
    // There is no mission until the first opening calls `setUp`. Nothing in this constructor may
    // therefore set off `estimate`, which dereferences `m_mission`.
    m_battleTypeCbo->addSelectionChangedListener({this, &Battle::_onKindPicked});
    m_endLocCbo->addSelectionChangedListener({this, &Battle::_onPlanetPicked});
    m_speedPercentCbo->addSelectionChangedListener({this, &Battle::estimate});
    m_timeCut->addSelectionChangedListener({this, &Battle::estimate});
    button("loadAmountBtn", {m_cargo, &CargoPanel::open});
    field("prop/needTxt")->setNumber(NEEDMONEY);
    showServerClock(field("timesTxt"));

    DisplayObjectMap::addDisplayObject("Battle.mc", &clip());
    DisplayObjectMap::addDisplayObject("Battle.fleetMaxBtn", m_units->getMaxButton());
    DisplayObjectMap::addDisplayObject("Battle.battleBtn", button("battleBtn", {this, &Battle::_onSend}));
}

// Defined here because the header only declares `UnitPicker` and `CargoPanel`, and their
// references need the complete types to be released.
Battle::~Battle() = default;

void Battle::onOpen(const Notification& notification)
{
    // Has to come first: it replaces the mission and clears the target, so an ID or target set
    // earlier would be lost.
    setUp(kindOf(notification.getType()));
    if (const Star* star = notification.body<Star>()) {
        aimAt(star->getLocation());
    } else if (const auto* joined = notification.body<BattleTransaction>()) {
        m_mission->setRandID(joined->getRandID());
        aimAt(joined->getEndLoc());
    }
}

void Battle::onClose(const Notification&)
{
    // Leaves the combo without a choice. `m_kind` and the mission stay as they are until the next
    // `setUp`.
    showKind(-1);
    resetControls();
}

void Battle::resetControls()
{
    // These controls lead to `estimate` or `aimAt`, which should not run while the form is only
    // half reset.
    const Silence quiet(m_endLocCbo, m_speedPercentCbo, m_timeCut);
    m_battleTypeCbo->setEnabled(true);
    m_target.clear();
    m_target.setVisible(true);
    m_endLocCbo->setSelectedIndex(-1);
    m_endLocCbo->setData({});
    m_endLocCbo->setVisible(false);
    m_speedPercentCbo->setSelectedIndex(0);
    m_speedPercentCbo->setVisible(true);
    field("speedPercentLbl")->setVisible(true);
    m_timeCut->setSelected(false);
    showCargoControls(true);
    for (const char* name : {"otherTargetTxt", "speedTxt", "timeTxt", "hhTxt", "loadAmountTxt"})
        field(name)->setText("");
}

void Battle::setUp(int kind)
{
    // The steps below depend on their order. The mission must exist before anything estimates it,
    // and `resetControls` must run before the branches, which only change what differs from its
    // defaults.
    m_kind = kind;
    m_mission = Kinds[kind].create();
    m_mission->setStartLoc(ProxyUtils::getCurrentLocation().value_or(Location()));
    showKind(kind);
    resetControls();

    if (as<Detect>(m_mission)) {
        showCargoControls(false);
    } else if (as<Assault>(m_mission)) {
        m_speedPercentCbo->setVisible(false);
        field("speedPercentLbl")->setVisible(false);
    } else if (as<Dispatch>(m_mission)) {
        // The planet combo takes the place of the typed target. `aimAt` and `_onSend` later test
        // the combo's visibility to tell which of the two is in use.
        m_target.setVisible(false);
        m_endLocCbo->setData(otherOwnPlanets());
        m_endLocCbo->setVisible(true);
    } else if (as<UniteAttack>(m_mission)) {
        m_battleTypeCbo->setEnabled(false);
    }

    m_units->offerFor(m_mission);
    // Shows the estimate for the new mission and sets the cargo back to its capacity.
    _onUnitsChanged();
}

void Battle::showKind(int kind)
{
    // Otherwise `_onKindPicked` would answer and begin yet another mission.
    const Silence quiet(m_battleTypeCbo);
    m_battleTypeCbo->setSelectedIndex(kind);
}

void Battle::showCargoControls(bool visible)
{
    for (const char* name : {"loadAmountLbl", "loadAmountTxt", "loadAmountBtn"})
        clip().child(name)->setVisible(visible);
}

void Battle::aimAt(const Location& target)
{
    m_mission->setEndLoc(target);
    if (m_endLocCbo->isVisible()) {
        // Keeps `_onPlanetPicked` from calling `aimAt` again for a selection made here.
        const Silence quiet(m_endLocCbo);
        m_endLocCbo->setSelectedItem(Model::starProxy()->getStarByLocation(target));
        // Ships may also be stationed with a friend, whose planet the combo cannot show.
        field("otherTargetTxt")->setText(m_endLocCbo->getSelectedIndex() < 0 ? concat("[", target.format(), "]") : "");
    } else {
        m_target.show(target);
    }
    estimate();
}

void Battle::estimate()
{
    // With nothing selected the fleet flies at full speed.
    m_mission->setSpeedPercent(m_speedPercentCbo->getSelectedItem().valueOr(1.0));
    m_mission->setReduceTime(m_timeCut->isSelected());
    const BattleResult result = BattleUtils::getBattleResult(*m_mission);
    // An assault shows dashes for speed and load, but its time and fuel are still filled in.
    const bool hasShips = !as<Assault>(m_mission);
    field("speedTxt")->setText(hasShips ? toFixed(result.speed, 1) : "--");
    field("timeTxt")->setText(CommUtils::formatTime(result.needTime));
    field("hhTxt")->setNumber(result.needHH);
    field("loadAmountTxt")->setText(hasShips ? toText(result.loadAmount) : "--");
}

void Battle::_onKindPicked()
{
    const int picked = m_battleTypeCbo->getSelectedIndex();
    if (picked < 0)
        return;
    // Read before `setUp` replaces the mission, so that the target survives a change of kind.
    const Location target = m_mission->getEndLoc();
    if (!Kinds[picked].create) {
        // The sweep never becomes the current kind: the combo goes back to the one in force, and
        // the target is passed on to the other screen.
        showKind(m_kind);
        return sendNotification(Constants::DO_SENSE, target);
    }
    setUp(picked);
    if (!target.isNowhere())
        aimAt(target);
}

void Battle::_onTargetEdited()
{
    // When the fields yield no location, the mission keeps its earlier target. The target is set
    // directly, because `aimAt` would write into the fields while they are being edited.
    if (const auto target = m_target.read()) {
        m_mission->setEndLoc(*target);
        estimate();
    }
}

void Battle::_onPlanetPicked()
{
    if (const Star* star = m_endLocCbo->getSelectedItem().as<Star>())
        aimAt(star->getLocation());
}

void Battle::_onUnitsChanged()
{
    estimate();
    // Each change of the fleet changes the capacity, so the amounts already entered go back to 0.
    m_cargo->reset(BattleUtils::getBattleResult(*m_mission).loadAmount);
}

bool Battle::isTargetAllowed() const
{
    return Kinds[m_kind].mayTargetOwnPlanet || !Model::starProxy()->getStarByLocation(m_mission->getEndLoc());
}

void Battle::_onSend()
{
    // All the checks come before the busy popup opens, so a refused send leaves no popup behind.
    // Typed fields are demanded only while the planet combo is hidden.
    if (!m_endLocCbo->isVisible() && !m_target.demand())
        return;
    if (m_timeCut->isSelected() && !canPayStarCores(NEEDMONEY))
        return;
    if (!isTargetAllowed())
        return showMessage("Battle.LOCERROR2", m_mission->getTypeName());
    Progress::open();
    // Until now the cargo amounts have lived in the panel's inputs alone, and this is where the
    // mission receives them.
    m_cargo->loadInto(*m_mission);
    Model::battleProxy()->doBattle(m_mission);
}

void Battle::_onSent()
{
    showOutcome("Battle.BATTLESUCCESS");
    // Holds the sent mission, because `setUp` replaces `m_mission`. The new one takes over its
    // `RandID` and target, so another fleet can follow to the same place.
    const Ref<BattleTransaction> sent = m_mission;
    setUp(m_kind);
    m_mission->setRandID(sent->getRandID());
    aimAt(sent->getEndLoc());
}

} // namespace quarn
