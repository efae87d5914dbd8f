/*
 * Exchanges shards for reputation with one nation, counted in whole units. Opening shows the
 * player's standing and asks for the rates; their answer sets the ratio and how many units the
 * shards allow. Typing an amount recomputes the yield by that ratio. A finished exchange asks for
 * the rates again, and that answer refreshes the standing, the limit and the yield.
 */
#include "game/view/nebula/ShengWang.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/view/nebula/NebulaLooks.h"

#include <cmath>

namespace quarn {

namespace {

// One unit costs this many shards, so 25,000 shards make 2 units.
constexpr double ShardsPerUnit = 10'000;

} // namespace

ShengWang::ShengWang()
    : Screen("Nebula_ShengWangMC", {{StarProxy::GETSWVALUECOMPLETED, &ShengWang::_onRates},
                                    {StarProxy::CHANGESWSUCCESS, &ShengWang::_onExchanged},
                                    {StarProxy::GETSWVALUEFAILED, &ShengWang::showFailure},
                                    {StarProxy::CHANGESWFAILED, &ShengWang::showFailure}})
    , m_units(IntAmountInput::createIntAmountInputOnStage(clip().child("inputTxt")))
{
    button("doBtn", {this, &ShengWang::_onExchange});
    m_units->addStateChangedListener({this, &ShengWang::showYield});
}

ShengWang::~ShengWang() = default;

void ShengWang::onOpen(const Notification& notification)
{
    m_nation = notification.body<Nation>();
    if (!m_nation)
        return close();
    // Should the rates fail, the screen must not go on naming the other nation.
    showStanding();
    Progress::open();
    Model::starProxy()->getShengWangValue();
}

void ShengWang::showStanding()
{
    const Player& player = *ProxyUtils::getPlayer();
    showNation(clip().clip("icon"), m_nation);
    showNation(clip().clip("livery"), m_nation);
    field("nameTxt")->setText(m_nation->getName());
    field("ownTxt")->setNumber(player.getShengwang(m_nation));
    field("rankTxt")->setText(nameOf(player.getRank()));
    field("legionTxt")->setText(nameOf(player.getLegion()));
    field("suipianTxt")->setNumber(player.getSuiPian());
}

void ShengWang::showYield()
{
    // At a ratio of 5, 3 units show 15. Before the first rates the ratio is 0.
    field("getTxt")->setNumber(m_units->getValue() * m_ratio);
}

void ShengWang::_onRates(const Notification& answer)
{
    Progress::close();
    const auto* rates = answer.body<ShengWangValue>();
    if (!rates)
        return;
    // Repeated here, as this answer also follows an exchange, which changes the shards and the
    // reputation.
    showStanding();
    m_ratio = rates->ratio;
    field("add1Txt")->setText(rates->add1);
    field("add2Txt")->setText(rates->add2);
    field("ratioTxt")->setText(LocaleManager::getString("Nebula.NATIONRATIO", m_ratio));
    m_units->setRange(0, 0, 0, std::max(0.0, std::floor(ProxyUtils::getPlayer()->getSuiPian() / ShardsPerUnit)), false);
    // A new ratio alone raises no event from the input.
    showYield();
}

void ShengWang::_onExchange()
{
    if (m_units->getValue() <= 0)
        return showMessage("Nebula.NATIONCHANGEAMOUNTERROR");
    Progress::open();
    // Sends units, not shards: 2 stands for 20,000 shards.
    Model::starProxy()->changeShengwang(m_nation, m_units->getValue());
}

void ShengWang::_onExchanged()
{
    Model::starProxy()->getShengWangValue();
    showMessage("Nebula.NATIONCHANGESWSUCCESS");
}

} // namespace quarn
