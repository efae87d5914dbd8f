/*
 * Takes a bid for a nebula and shows the figures around it. Opening requests them, and the answer
 * fills the fields and caps the input. A placed bid requests them again, so the screen shows what
 * the bid has changed.
 */
#include "game/view/nebula/NebulaZhengduo.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/view/nebula/NebulaLooks.h"

namespace quarn {

NebulaZhengduo::NebulaZhengduo()
    : Screen("Nebula_ZhengduoMC", {{BattleProxy::GETNBVALUECOMPLETED, &NebulaZhengduo::_onFigures},
                                   {BattleProxy::SETNBVALUECOMPLETED, &NebulaZhengduo::_onPlaced},
                                   {BattleProxy::GETNBVALUEFAILED, &NebulaZhengduo::showFailure},
                                   {BattleProxy::SETNBVALUEFAILED, &NebulaZhengduo::showFailure}})
    , m_amount(IntAmountInput::createIntAmountInputOnStage(clip().child("inputTxt")))
{
    button("doBtn", {this, &NebulaZhengduo::_onBid});
}

NebulaZhengduo::~NebulaZhengduo() = default;

void NebulaZhengduo::onOpen(const Notification& notification)
{
    m_nebula = notification.body<Nebula>();
    if (!m_nebula)
        return close();
    showNation(clip().clip("icon"), m_nebula->getNation());
    showNebulaPicture(clip().clip("ani"), m_nebula);
    field("nameTxt")->setText(m_nebula->getName());
    Progress::open();
    Model::battleProxy()->getStartNebulaBattleValue(m_nebula);
}

void NebulaZhengduo::_onFigures(const Notification& answer)
{
    Progress::close();
    // An answer without figures leaves the earlier ones, and the earlier maximum, in place.
    if (const auto* bid = answer.body<NebulaBid>()) {
        field("highTxt")->setNumber(bid->high);
        field("hasTxt")->setNumber(bid->has);
        field("ownTxt")->setNumber(bid->own);
        // Caps the bid at the own figure: 500 allows up to 500, and a negative one allows 0.
        m_amount->setMaximum(std::max(0.0, bid->own));
    }
}

void NebulaZhengduo::_onBid()
{
    if (m_amount->getValue() <= 0)
        return showMessage("Nebula.TOUZHUAMOUNTERROR");
    Progress::open();
    Model::battleProxy()->setStartNebulaBattleValue(m_nebula, m_amount->getValue());
}

void NebulaZhengduo::_onPlaced()
{
    // This handler does not close the progress that the bid opened; _onFigures does so when the
    // new figures arrive.
    Model::battleProxy()->getStartNebulaBattleValue(m_nebula);
    showMessage("Nebula.SETTOUZHUSUCCESS");
}

} // namespace quarn
