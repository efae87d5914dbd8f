/*
 * Runs one screen for several kinds of mission by building a transaction from the sortie's type
 * and letting that object's class decide which panel shows and which request is sent. Opening
 * stores the sortie and calls setUp, which creates the mission, aims it and then offers units for
 * it. The unit picker edits that same mission and calls back to refresh the figures. A successful
 * send runs setUp again, so the next mission starts from the same sortie with a fresh transaction.
 */
#include "game/view/battle/NebulaBattle.h"

#include "framework/easyui/CheckBox.h"
#include "framework/easyui/IntAmountInput.h"
#include "framework/utils/CommUtils.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/battle/UnitPicker.h"
#include "game/view/common/Chooser.h"

namespace quarn {

namespace {

/// In star cores, for each raid after the first.
constexpr double RaidPrice = 10;
/// The layout has this many pictures of nebulae, and then as many of lairs.
constexpr unsigned Pictures = 10;

// A type that matches none of the three constants compared here becomes a NebulaAttack.
Ref<BattleTransaction> makeMission(std::string_view type)
{
    if (type == NebulaMine::TYPE)
        return make<NebulaMine>();
    if (type == HaidaoAttack::TYPE)
        return make<HaidaoAttack>();
    if (type == HaidaoUniteAttack::TYPE)
        return make<HaidaoUniteAttack>();
    return make<NebulaAttack>();
}

Ref<ComboBox> adoptConstants(DisplayObject* placed, std::string_view popupSymbol, AnyList constants)
{
    auto combo = createChooser(placed, popupSymbol, std::move(constants),
                               [](const Any& choice) { return nameOf(choice.as<BasicObject>()); });
    // With the first entry selected, _onSend finds a constant to read even if the player never
    // opens the box.
    combo->setSelectedIndex(0);
    return combo;
}

} // namespace

NebulaBattle::NebulaBattle()
    : Screen("Nebula_BattleMC", {{BattleProxy::DONEBULAATTACKSUCCESS, &NebulaBattle::_onSent},
                                 {BattleProxy::DOBATTLESUCCESS, &NebulaBattle::_onSent},
                                 {BattleProxy::GETHAIDAOVALUECOMPLETED, &NebulaBattle::_onRaidCounts},
                                 {BattleProxy::DONEBULAATTACKFAILED, &NebulaBattle::showFailure},
                                 {BattleProxy::DOBATTLEFAILED, &NebulaBattle::showFailure},
                                 {BattleProxy::GETHAIDAOVALUEFAILED, &NebulaBattle::showFailure}})
    , m_units(make<UnitPicker>(clip(), Callback<>{this, &NebulaBattle::showFigures}))
    , m_posCbo(adoptConstants(
          clip().child("battle/posCbo"), "Nebula_PosCboMC",
          {NebulaAttack::P0(), NebulaAttack::P1(), NebulaAttack::P2(), NebulaAttack::P3(), NebulaAttack::P4()}))
    , m_duixingCbo(
          adoptConstants(clip().child("battle/duixingCbo"), "Nebula_ZhenXingCboMC",
                         {NebulaAttack::XXHH(), NebulaAttack::ZXTJ(), NebulaAttack::DXHL(), NebulaAttack::QJ()}))
    , m_buyMedal(CheckBox::createCheckBoxOnStage(clip().child("haidao/ckb")))
    , m_raids(IntAmountInput::createIntAmountInputOnStage(clip().child("haidao/sdTxt"), 1, 1, MaxInt))
    , m_rules(clip().child("haidao/guize"))
{
    m_raids->addStateChangedListener({this, &NebulaBattle::showPrice});
    // The listener hears only later changes, so the price of the initial amount is written here.
    showPrice();
    button("haidao/guizeBtn", {this, [this] { clip().clip("haidao")->addChild(m_rules); }});
    button("haidao/guize/closeBtn", {m_rules, &DisplayObject::removeFromParent});
    // Detached last, because the path of the close button above leads through it. The reference in
    // m_rules lets the rules button add it again.
    m_rules->removeFromParent();

    DisplayObjectMap::addDisplayObject("NebulaBattle.mc", &clip());
    DisplayObjectMap::addDisplayObject("NebulaBattle.maxBtn", m_units->getMaxButton());
    DisplayObjectMap::addDisplayObject("NebulaBattle.doBtn", button("battleBtn", {this, &NebulaBattle::_onSend}));
}

NebulaBattle::~NebulaBattle() = default;

void NebulaBattle::onOpen(const Notification& notification)
{
    m_sortie = notification.getBody().valueOr(NebulaSortie());
    setUp();
}

void NebulaBattle::setUp()
{
    m_mission = makeMission(m_sortie.type);
    // Without a current location the mission starts from a default Location.
    m_mission->setStartLoc(ProxyUtils::getCurrentLocation().value_or(Location()));
    aim();
    clip().child("battle")->setVisible(as<NebulaAttack>(m_mission));
    clip().child("mine")->setVisible(as<NebulaMine>(m_mission));
    clip().child("haidao")->setVisible(isRaid());
    // The picker asks which units this mission may carry, so the mission must be complete, with
    // start and end set, by now.
    m_units->offerFor(m_mission);
    showFigures();

    // Only a raid with a destination has counts to ask for. _onRaidCounts closes the progress
    // display opened here.
    if (isRaid() && !m_mission->getEndLoc().isNowhere()) {
        Progress::open();
        Model::battleProxy()->getHaidaoValue(m_mission->getEndLoc());
    }
}

// The destination comes from a nebula or, for a joint raid, from an existing transaction, whose
// randID is copied as well. With other data the name stays empty and the mission keeps the end
// location it was made with.
void NebulaBattle::aim()
{
    std::string name;
    if (const Nebula* nebula = m_sortie.data.as<Nebula>()) {
        name = nebula->getName();
        m_mission->setEndLoc(nebula->getLocation());
    } else if (const auto* joined = m_sortie.data.as<BattleTransaction>(); joined && as<HaidaoUniteAttack>(m_mission)) {
        name = joined->getEndUser();
        m_mission->setEndLoc(joined->getEndLoc());
        m_mission->setRandID(joined->getRandID());
    }
    field("endTxt")->setText(name);
    field("typeTxt")->setText(m_mission->getTypeName());
    // The remainder ties the picture to Y, so a place keeps its picture: Y 23 gives 3 and thus
    // frame 4, or frame 14 for a raid. One is added below because frames count from 1.
    const unsigned picture =
        static_cast<unsigned>(m_mission->getEndLoc().getY()) % Pictures + (isRaid() ? Pictures : 0);
    clip().clip("picture")->gotoAndStop(static_cast<int>(picture) + 1);
}

// Tests the class of the mission, not the sortie's type, so the answer can change only when setUp
// replaces the mission.
bool NebulaBattle::isRaid() const
{
    return as<HaidaoAttack>(m_mission) || as<HaidaoUniteAttack>(m_mission);
}

// Fills the labels of all three panels, hidden ones included, so the kind of mission need not be
// checked here.
void NebulaBattle::showFigures()
{
    const BattleResult result = BattleUtils::getBattleResult(*m_mission);
    for (const char* path : {"battle/hhTxt", "mine/needHHTxt", "haidao/hhTxt"})
        field(path)->setNumber(result.needHH);
    for (const char* path : {"mine/needTimeTxt", "haidao/timeTxt"})
        field(path)->setText(CommUtils::formatTime(result.needTime));
    field("mine/loadAmountTxt")->setNumber(result.loadAmount);
}

// One raid costs 0 and four cost (4 - 1) * 10 = 30. The input starts at its minimum of 1, which
// keeps the price from falling below zero.
void NebulaBattle::showPrice()
{
    field("haidao/moneyTxt")->setNumber((m_raids->getValue() - 1) * RaidPrice);
}

// The controls are read only now, while the units are already in the mission. An attack has a
// request of its own; the other kinds go through doBattle, a mine with nothing added and a joint
// raid with the medal choice but no number of raids.
void NebulaBattle::_onSend()
{
    Progress::open();
    if (auto* attack = as<NebulaAttack>(m_mission)) {
        attack->setBattleType(m_duixingCbo->getSelectedItem().as<BasicObject>());
        attack->setPosition(m_posCbo->getSelectedItem().as<BasicObject>());
        return Model::battleProxy()->doNebulaAttack(attack);
    }
    if (auto* raid = as<HaidaoAttack>(m_mission)) {
        raid->setBuyXunzhang(m_buyMedal->isSelected());
        raid->setTimes(m_raids->getIntValue());
    } else if (auto* jointRaid = as<HaidaoUniteAttack>(m_mission)) {
        jointRaid->setBuyXunzhang(m_buyMedal->isSelected());
    }
    Model::battleProxy()->doBattle(m_mission);
}

void NebulaBattle::_onSent()
{
    showOutcome("Battle.BATTLESUCCESS");
    setUp();
}

void NebulaBattle::_onRaidCounts(const Notification& notification)
{
    Progress::close();
    const Value counts = notification.getBody().valueOr(Value());
    field("haidao/num1Txt")->setText(concat(counts["count"].text(), "/", counts["max"].text()));
    field("haidao/num2Txt")->setText(concat(counts["paycount"].text(), "/", counts["paymax"].text()));
    // The amount starts over with each new set of counts.
    m_raids->setValue(m_raids->getMinimum());
}

} // namespace quarn
