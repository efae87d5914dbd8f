/*
 * Offers the commander's shards in whole packs. The number of packs is bounded by the shards
 * owned, and ShardPage suggests the price.
 */
#include "game/view/trade/SellSuiPian.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

constexpr double ShardsPerPack = 1000;

} // namespace

SellSuiPian::SellSuiPian(DisplayObject* mc)
    : ShardPage(mc, {{StarProxy::SELLSUIPIANSUCCESS, &SellSuiPian::_onOffered},
                     {StarProxy::SELLSUIPIANFAILED, &SellSuiPian::showFailure}})
{
    button("sellBtn", {this, &SellSuiPian::_onSell});
}

// Also runs on login and refresh answers, since the base class registers this virtual method.
void SellSuiPian::showShards()
{
    ShardPage::showShards();
    // Only full packs count: 2750 shards give 2.75 and so a maximum of 2. A count below zero gives
    // 0.
    m_packs->setMaximum(std::max(std::floor(ProxyUtils::getPlayer()->getSuiPian() / ShardsPerPack), 0.0));
    // Follows the new maximum, which may have changed the number of packs.
    suggestPrice();
}

void SellSuiPian::_onSell()
{
    if (m_packs->getValue() == 0)
        return MessageBox::open("请输入要出售的星辰碎片的数量");
    if (m_price->getValue() == 0)
        return MessageBox::open("请输入不为0的价格");
    Progress::open();
    Model::starProxy()->sellSuiPian(m_packs->getValue(), m_price->getValue());
}

void SellSuiPian::_onOffered()
{
    clearOrder();
    showOutcome("Trade.SELLSPSUCCESS");
    Model::starProxy()->getTradeInfo();
}

} // namespace quarn
