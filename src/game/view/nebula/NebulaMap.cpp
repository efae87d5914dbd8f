/*
 * Pages through the war map and opens what is tapped. A change of the stepper loads its page from
 * the BattleProxy; the answer's last nebula goes to the main cell and the rest to the list of
 * lairs. Taps then branch on whether the nebula is in battle: a battle is watched, otherwise the
 * main nebula opens its detail and a lair goes directly to a sortie. A failed page disables the
 * nation buttons and steps back, and the next page that arrives enables them.
 */
#include "game/view/nebula/NebulaMap.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/IntNumericStepper.h"
#include "framework/easyui/ListCell.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/NebulaSortie.h"
#include "game/view/nebula/NebulaLooks.h"

namespace quarn {

namespace {

constexpr int PageCount = 14;

bool isInBattle(const Nebula& nebula)
{
    return nebula.getState() == Nebula::STATE_BATTLE();
}

class NebulaSingleCell : public ListCell<Nebula> {
public:
    NebulaSingleCell()
        : ListCell("NebulaSingleMCCell")
    {}

    void reset() override
    {
        clip().text("nameTxt")->setText("");
        clip().text("legionTxt")->setText("");
        showNebulaPicture(clip().clip("ani"), nullptr);
    }

private:
    void show(const Nebula& lair) override
    {
        clip().text("nameTxt")->setText(lair.getName());
        clip().text("legionTxt")->setText("\n" + lair.getOccupyState());
        // Has to agree with _onLair, which makes the same test when the row is tapped.
        clip().clip("action")->gotoAndStop(isInBattle(lair) ? "watch" : "raid");
        showNebulaPicture(clip().clip("ani"), &lair);
    }
};

} // namespace

NebulaMap::NebulaMap()
    : Screen("Nebula_MC", {{BattleProxy::GETNEBULAMAPCOMPLETED, &NebulaMap::_onPage},
                           {BattleProxy::GETNEBULAMAPFAILED, &NebulaMap::_onPageFailed}})
    , m_stepperClip(clip().clip("xInput"))
    , m_stepper(IntNumericStepper::createIntNumericStepperOnStage(m_stepperClip, 1, 1, PageCount))
    , m_lairs(DataList::createDataListOnStage(clip().child("starList"), cellClass<NebulaSingleCell>()))
    , m_mainCell(clip().clip("n9"), {this, &NebulaMap::_onMainNebula})
{
    for (Nation* nation : {Nation::BEIFANGDIGUO(), Nation::ZIYOULIANMENG()}) {
        const auto openNation = [this, nation] { sendNotification(Constants::DO_NATIONDETAIL, nation); };
        m_nationBtns.push_back(button(concat("btn", nation->getID()), {this, openNation}));
    }
    m_stepper->addStateChangedListener({this, &NebulaMap::load});
    m_lairs->setVerticalGap(6);
    m_lairs->addSelectionChangedListener({this, &NebulaMap::_onLair});
    DisplayObjectMap::addDisplayObject("Nebula.mc", &clip());
}

NebulaMap::~NebulaMap() = default;

void NebulaMap::onOpen(const Notification&)
{
    // Setting the value may trigger the listener, and the page would be loaded twice. The explicit
    // call is needed because the stepper may already stand on 1.
    const Silence quiet(m_stepper);
    m_stepper->setValue(1);
    load();
}

void NebulaMap::load()
{
    Progress::open();
    // The stepper runs from 1 to 14, the request from 0 to 13.
    Model::battleProxy()->getNebulaMap(m_stepper->getIntValue() - 1);
}

void NebulaMap::setLoaded(bool isLoaded)
{
    m_stepperClip->child("inBtn")->setVisible(isLoaded);
    for (Button* nationBtn : m_nationBtns)
        nationBtn->setEnabled(isLoaded);
}

void NebulaMap::_onPage(const Notification& answer)
{
    Progress::close();
    setLoaded(true);
    const auto* page = answer.body<std::vector<Ref<Nebula>>>();
    // Copied, because the main nebula is taken off the end and the answer is const. Five entries
    // leave the fifth for the main cell and four lairs; an empty or missing page blanks both.
    auto lairs = page ? *page : std::vector<Ref<Nebula>>();
    m_mainCell.setNebula(lairs.empty() ? nullptr : lairs.back().get());
    if (!lairs.empty())
        lairs.pop_back();
    // Keeps the refill from counting as a tap on a lair.
    const Silence quiet(m_lairs);
    m_lairs->setListData(lairs);
}

// A failure on page 5 turns the stepper to 4 and thereby loads page 4.
void NebulaMap::_onPageFailed(const Notification& failure)
{
    showFailure(failure);
    setLoaded(false);
    // Like any change, this one loads its page.
    m_stepper->setValue(m_stepper->getValue() - 1);
}

void NebulaMap::_onMainNebula()
{
    if (Nebula* nebula = m_mainCell.getNebula())
        sendNotification(isInBattle(*nebula) ? Constants::DO_NEBULALIST : Constants::DO_NEBULADETAIL, nebula);
}

void NebulaMap::_onLair()
{
    Nebula* lair = m_lairs->getSelectedItem().as<Nebula>();
    if (!lair)
        return;
    if (isInBattle(*lair))
        sendNotification(Constants::DO_NEBULALIST, lair);
    else
        sendNotification(Constants::DO_NEBULABATTLE, NebulaSortie{lair, std::string(HaidaoAttack::TYPE)});
}

} // namespace quarn
