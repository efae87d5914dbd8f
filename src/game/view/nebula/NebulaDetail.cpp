/*
 * Shows one nebula and enables the action that fits its state. Opening stores the nebula, fills
 * the fields and compares its state with those for bidding, attacking and mining. The bid button
 * sends the nebula alone, while attack and mine pass through dispatch, which adds the type of
 * sortie. The buttons' lambdas read the stored nebula when pressed.
 */
#include "game/view/nebula/NebulaDetail.h"

#include "game/model/core/transaction/battle/Missions.h"
#include "game/view/common/Marks.h"
#include "game/view/common/NebulaSortie.h"
#include "game/view/nebula/NebulaLooks.h"

namespace quarn {

NebulaDetail::NebulaDetail()
    : Screen("Nebula_NebulaDetailMC")
    , m_rules(clip().clip("guize"))
    , m_startBtn(button("startBtn", {this, [this] { sendNotification(Constants::DO_NEBULAZHENGDUO, m_nebula); }}))
    , m_battleBtn(button("battleBtn", {this, [this] { dispatch(NebulaAttack::TYPE); }}))
    , m_mineBtn(button("mineBtn", {this, [this] { dispatch(NebulaMine::TYPE); }}))
{
    button("guizeBtn", {this, [this] { clip().addChild(m_rules); }});
    button("guize/closeBtn", {this, [this] { clip().removeChild(m_rules); }});
    // Taken off only now, since the close button inside had to be found on the stage first;
    // m_rules keeps the clip for guizeBtn to put back.
    clip().removeChild(m_rules);
}

void NebulaDetail::onOpen(const Notification& notification)
{
    m_nebula = notification.body<Nebula>();
    if (!m_nebula)
        return close();
    const Nebula& nebula = *m_nebula;
    showNebulaPicture(clip().clip("ani"), &nebula);
    showNation(clip().clip("nationIcon"), nebula.getNation());
    showStateColor(clip().clip("state"), nebula);
    field("nationTxt")->setText(nameOrDashes(nebula.getNation()));
    field("stateTxt")->setText(nameOrDashes(nebula.getState()));
    field("nameTxt")->setText(nebula.getName());
    field("mineTxt")->setText(nebula.getMineAdd() + nameOrDashes(nebula.getAssets()));
    field("addTxt")->setText(nebula.getSwAdd());
    field("legionTxt")->setText(nebula.getOccupyState());
    field("txt0")->setText(nebula.getBattleLegionNameA().value_or("--"));
    field("txt1")->setText(nebula.getBattleLegionNameB().value_or("--"));
    // Only two empty names count as peace. A missing name shows as -- above and does not.
    clip().child("peaceTxt")->setVisible(nebula.getBattleLegionNameA() == "" && nebula.getBattleLegionNameB() == "");

    m_startBtn->setEnabled(nebula.getState() == Nebula::STATE_STARTBATTLE());
    m_battleBtn->setEnabled(nebula.getState() == Nebula::STATE_SEND());
    m_mineBtn->setEnabled(nebula.getState() == Nebula::STATE_MINE());
}

void NebulaDetail::dispatch(std::string_view type)
{
    sendNotification(Constants::DO_NEBULABATTLE, NebulaSortie{m_nebula, std::string(type)});
}

} // namespace quarn
