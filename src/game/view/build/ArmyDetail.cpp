/*
 * Shows one army type and orders a number of its units. Opening blanks the figures and calls show,
 * which fills in what the army object already holds, sets the buttons and the input's range from
 * the needs, and requests the rest; _onFigures writes those figures when they arrive. A completed
 * login or refresh runs show again on the same m_army.
 */
#include "game/view/build/ArmyDetail.h"

#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/tools/Facilities.h"
#include "game/view/build/Jobs.h"
#include "game/view/common/Colors.h"
#include "game/view/common/Marks.h"

namespace quarn {

ArmyDetail::ArmyDetail()
    : Screen("Build_ArmyDetailMC", {{LoginProxy::DOLOGINCOMPLETED, &ArmyDetail::show},
                                    {LoginProxy::GETREFRESHCOMPLETED, &ArmyDetail::show},
                                    {FleetProxy::GETINFOCOMPLETED, &ArmyDetail::_onFigures},
                                    {GuardProxy::GETINFOCOMPLETED, &ArmyDetail::_onFigures},
                                    {BuildRowProxy::ROWSUCCESS, &ArmyDetail::finish},
                                    {FleetProxy::GETINFOFAILED, &ArmyDetail::showFailure},
                                    {GuardProxy::GETINFOFAILED, &ArmyDetail::showFailure},
                                    {BuildRowProxy::ROWFAILED, &ArmyDetail::showFailure}})
    , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
    , m_needs(*clip().clip("needs"), MetColor)
    , m_amountInput(IntAmountInput::createIntAmountInputOnStage(clip().child("inputTxt")))
    , m_buildBtn(button("buildBtn", {this, &ArmyDetail::_onBuild}))
    , m_updateBtn(button("updateBtn", {this, [this] { sendNotification(Constants::DO_UPGRADEARMY, m_army); }}))
{
    clip().child("tipTxt")->setVisible(false);
    DisplayObjectMap::addDisplayObject("Fleet.ArmyDetail", &clip());
    DisplayObjectMap::addDisplayObject("Fleet.inputTxt", m_amountInput);
    DisplayObjectMap::addDisplayObject("Fleet.tipTxt", clip().child("tipTxt"));
    DisplayObjectMap::addDisplayObject("Fleet.buildBtn", m_buildBtn);
    DisplayObjectMap::addDisplayObject("Fleet.updateBtn", m_updateBtn);
}

ArmyDetail::~ArmyDetail() = default;

void ArmyDetail::onOpen(const Notification& notification)
{
    m_army = notification.body<Army>();
    // show and showFigures use m_army without a check, so a notification without an army must end
    // here.
    if (!m_army)
        return close();
    // Should the request fail, the figures of the type before must not pass for this one's.
    showFigures({});
    show();
}

void ArmyDetail::show()
{
    field("nameTxt")->setText(m_army->getName());
    field("descTxt")->setText(m_army->getDescription());
    field("amountTxt")->setNumber(m_army->getAmount());
    showUnitLevel(clip().clip("level"), *m_army);
    m_icon->clear();
    m_icon->load(iconPathOf(m_army, "78"));

    // Comes before the buttons are set, because isUnlocked answers for the needs shown here.
    m_needs.show(*m_army, {AssertType::BUILDING, AssertType::TECH, AssertType::ELECTRICITY, AssertType::HASMOON});
    // Resources are tested apart from the other needs: a lack of them bars building but leaves the
    // upgrade open.
    const bool canBuild = m_needs.isUnlocked() && m_army->isMet({AssertType::ASSETS});
    m_buildBtn->setEnabled(canBuild);
    m_updateBtn->setEnabled(m_needs.isUnlocked());
    // While building is barred the upper bound is 0, so no amount can be entered that _onBuild
    // would accept.
    m_amountInput->setRange(0, 0, 0, canBuild ? affordableAmount(*m_army) : 0, false);

    Progress::open();
    // The proxy depends on the army, which is why the constructor listens for the answers of both
    // the fleet and the guard proxy.
    Model::armyProxy(m_army)->getInfo(m_army);
}

// Passing no figures blanks the fields. The additions come from m_army and would be known even
// then, but fill drops them too, so no bonus stands beside an empty value.
void ArmyDetail::showFigures(const std::optional<ArmyInfo>& figures)
{
    const ArmyInfo info = figures.value_or(ArmyInfo());
    const auto fill = [&](std::string_view name, const auto&... pieces) {
        field(name)->setText(figures ? concat(pieces...) : "");
    };
    fill("attackTxt", info.attack);
    // An addition of 5 reads "+5%".
    fill("attackAddTxt", "+", m_army->getAttackAdd(), "%");
    fill("hpTxt", info.hp);
    fill("hpAddTxt", "+", m_army->getHPAdd(), "%");
    fill("shieldTxt", info.shield);
    fill("speedTxt", info.speed);
    fill("loadAmountTxt", info.capa);
    fill("xhTxt", info.consume);
}

void ArmyDetail::_onFigures()
{
    Progress::close();
    // The figures are taken from m_army rather than from the notification. If it has none yet, the
    // fields stay as they are.
    if (m_army->getInfo())
        showFigures(m_army->getInfo());
}

void ArmyDetail::_onBuild()
{
    // An amount of 0 ends in a message before any request is made.
    if (m_amountInput->getValue() <= 0)
        return showMessage("Build.AMOUNTERROR");
    orderJob(m_army, m_amountInput->getValue());
}

} // namespace quarn
