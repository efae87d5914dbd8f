/*
 * Keeps a number of packs and a price for the whole order in step. While the player has typed no
 * price, it follows the packs times the average; a typed price stays until the player changes the
 * packs or the order is cleared.
 */
#include "game/view/trade/ShardPage.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/LoginProxy.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"

namespace quarn {

ShardPage::ShardPage(DisplayObject* mc, std::initializer_list<Interest> interests)
    : ClipMediator(mc, interests)
    , m_packs(IntAmountInput::createIntAmountInputOnStage(clip().child("suipianTxt")))
    , m_price(IntAmountInput::createIntAmountInputOnStage(clip().child("xingheTxt"), 0, 0, MaxInt))
{
    listen({{LoginProxy::DOLOGINCOMPLETED, &ShardPage::showShards},
            {LoginProxy::GETREFRESHCOMPLETED, &ShardPage::showShards}});
    // So that no button sends a price that the player has not yet seen.
    m_packs->setChangeImmediately(true);
    m_price->setChangeImmediately(true);
    m_packs->addStateChangedListener({this, &ShardPage::_onPacksChanged});
    m_price->addStateChangedListener({this, &ShardPage::_onPriceChanged});
}

ShardPage::~ShardPage() = default;

void ShardPage::setAveragePrice(double average)
{
    m_average = average;
    field("priceTxt")->setText(LocaleManager::getString("Trade.AVERAGEPRICE", average));
}

void ShardPage::showShards()
{
    field("totalTxt")->setNumber(ProxyUtils::getPlayer()->getSuiPian());
}

// For 3 packs at an average of 120 this sets 360.
void ShardPage::suggestPrice()
{
    if (!m_isPriceTyped)
        m_price->setValue(m_packs->getValue() * m_average);
}

void ShardPage::clearOrder()
{
    // Reset first, so that later suggestions are no longer held back by an old typed price.
    m_isPriceTyped = false;
    m_packs->setValue(0);
    m_price->setValue(0);
}

void ShardPage::_onPacksChanged(const StateEvent& event)
{
    if (!event.isProgrammatic())
        m_isPriceTyped = false;
    suggestPrice();
}

void ShardPage::_onPriceChanged(const StateEvent& event)
{
    // suggestPrice() sets the price itself. Without this test its first suggestion would count as
    // typed and block the next ones.
    if (!event.isProgrammatic())
        m_isPriceTyped = true;
}

} // namespace quarn
