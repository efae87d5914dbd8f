/*
 * Requests the VIP state on opening and fills level, term, badge and tab from the answer; the
 * panels vip1, vip2 and so on are bound to their tabs once, at construction.
 */
#include "game/view/player/Vip.h"

#include "framework/easyui/Tab.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

constexpr int OverviewTab = 3;

} // namespace

Vip::Vip()
    : Screen("Vip_MC", {{StarProxy::GETVIPSUCCESS, &Vip::_onVip}, {StarProxy::GETVIPFAILED, &Vip::showFailure}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
{
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
    m_tab->setPanel(&clip());
    for (int index = 0; index < m_tab->getTabCount(); ++index)
        m_tab->addTabChild(index, clip().child(concat("vip", index + 1)));
    m_tab->setSelectedIndex(OverviewTab);
}

Vip::~Vip() = default;

void Vip::onOpen(const Notification&)
{
    Progress::open();
    Model::starProxy()->getVIP();
}

void Vip::_onVip(const Notification& notification)
{
    Progress::close();
    const VipInfo vip = notification.getBody().valueOr(VipInfo());
    const bool isVip = vip.level > 0;
    field("lvTxt")->setText(isVip ? toText(vip.level) : "--");
    field("timeTxt")->setText(isVip ? vip.time : "--");
    // Frame 1 is the badge without VIP, so levels are shifted by one: level 2 stops at frame 3.
    clip().clip("badge")->gotoAndStop(isVip ? toInt(vip.level + 1.0) : 1);
    // Levels count from 1 and tabs from 0, so level 2 selects tab 1.
    m_tab->setSelectedIndex(isVip ? vip.level - 1 : OverviewTab);
}

} // namespace quarn
