/*
 * Shows one fleet movement with its units, cargo and possible actions. onOpen() hands the movement
 * to the viewer, which keeps it as the shared state that the button handlers read back later.
 * Recalling goes to the battle proxy, whose answer closes the screen or shows the failure, while
 * joining is passed on as a notification to another screen.
 */
#include "game/view/event/EventDetail.h"

#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/view/common/Marks.h"
#include "game/view/common/NebulaSortie.h"
#include "game/view/event/EventUtils.h"
#include "game/view/event/MovementViewer.h"

namespace quarn {

namespace {

// The layout names its unit slots "c0" to "c11", and m_icons holds their icons under the same
// indices.
constexpr std::size_t Slots = 12;
/// The left edge of a button that stands alone, and how far each of a pair stands from there.
constexpr double ButtonX = 210;
constexpr double PairShift = 122;

} // namespace

EventDetail::EventDetail()
    : Screen("Event_DetailMC", {{BattleProxy::CALLBACKSUCCESS, &EventDetail::_onRecalled},
                                {BattleProxy::CALLBACKFAILED, &EventDetail::showFailure}})
    , m_viewer(make<MovementViewer>(clip()))
    , m_callbackBtn(button("callbackBtn", {this, &EventDetail::_onRecall}))
    , m_qianfanBtn(button("qianfanBtn", {this, &EventDetail::_onRecall}))
    , m_uniteAttackBtn(button("uniteAttackBtn", {this, &EventDetail::_onJoin}))
{
    for (std::size_t slot = 0; slot < Slots; ++slot)
        m_icons.push_back(LoadIcon::createLoadIconOnStage(clip().child(concat("c", slot, "/icon"))));
}

EventDetail::~EventDetail() = default;

void EventDetail::onOpen(const Notification& notification)
{
    auto* movement = notification.body<BattleTransaction>();
    // The rest of the screen needs a movement, so without one it closes before anything is
    // painted.
    if (!movement)
        return close();
    movement->start();
    m_viewer->show(movement);
    showButtons(*movement);
    showUnits(*movement);
    field("metalTxt")->setNumber(movement->getMetal());
    field("crystalTxt")->setNumber(movement->getCrystal());
    field("hhTxt")->setNumber(movement->getHH());
}

void EventDetail::onClose(const Notification&)
{
    // Takes the movement away from the viewer, so that it does not keep following it behind a
    // closed screen.
    m_viewer->show(nullptr);
}

void EventDetail::showButtons(const BattleTransaction& movement)
{
    const bool isInNebula = as<const NebulaAttack>(&movement);
    m_callbackBtn->setVisible(movement.isMine());
    // A nebula attack skips the canCallBack() test that other movements must pass.
    m_callbackBtn->setEnabled(isInNebula || EventUtils::canCallBack(movement));
    // This button and callbackBtn share _onRecall() but never show together, since one needs the
    // movement to be the player's own and the other needs the opposite.
    m_qianfanBtn->setVisible(isInNebula && !movement.isMine());
    m_uniteAttackBtn->setVisible(!isInNebula && movement.isFriend());

    // Only these two can stand side by side. As a pair they move to 210 - 122 = 88 and 210 + 122 =
    // 332; alone, either stays at 210.
    const double shift = m_callbackBtn->isVisible() && m_uniteAttackBtn->isVisible() ? PairShift : 0;
    m_callbackBtn->setX(ButtonX - shift);
    m_uniteAttackBtn->setX(ButtonX + shift);
}

void EventDetail::showUnits(const BattleTransaction& movement)
{
    const auto units = movement.getArmyList();
    // Runs over the slots rather than the units, so that with 3 units slots 3 to 11 are hidden and
    // lose the icons of an earlier movement.
    for (std::size_t index = 0; index < Slots; ++index) {
        MovieClip* slot = clip().clip(concat("c", index));
        const Army* army = index < units.size() ? units[index]->getArmy() : nullptr;
        slot->setVisible(army);
        m_icons[index]->clear();
        if (!army)
            continue;
        m_icons[index]->load(Constants::getArmyIconPath(army, "png"));
        slot->text("nameTxt")->setText(army->getName());
        slot->text("amountTxt")->setNumber(units[index]->getAmount());
        showUnitMarks(*army, slot->clip("level"), slot->text("attackAddTxt"), slot->text("hpAddTxt"));
    }
}

void EventDetail::_onRecall()
{
    BattleTransaction* movement = m_viewer->getMovement();
    Progress::open();
    // Nebula attacks have a recall request of their own, so the type is tested before the general
    // one is used.
    if (const auto* attack = as<NebulaAttack>(movement))
        Model::battleProxy()->doNebulaCallBack(attack);
    else
        Model::battleProxy()->doCallBack(movement);
}

void EventDetail::_onRecalled()
{
    showOutcome("Event.CALLBACKSUCCESS");
    close();
}

void EventDetail::_onJoin()
{
    BattleTransaction* movement = m_viewer->getMovement();
    // Either kind of raid is joined as a HaidaoUniteAttack, with the movement itself as the
    // sortie's data. Other movements go to the ordinary battle screen as a UniteAttack.
    if (as<HaidaoAttack>(movement) || as<HaidaoUniteAttack>(movement))
        sendNotification(Constants::DO_NEBULABATTLE, NebulaSortie{movement, std::string(HaidaoUniteAttack::TYPE)});
    else
        sendNotification(Constants::DO_BATTLE, movement, UniteAttack::TYPE);
}

} // namespace quarn
