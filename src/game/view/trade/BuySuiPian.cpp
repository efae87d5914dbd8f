/*
 * Orders packs of shards at a price for the whole order. ShardPage keeps the two inputs in step;
 * this page adds the limit, the fee and the request.
 */
#include "game/view/trade/BuySuiPian.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

constexpr double MaxPacks = 100;
constexpr double FeeRate = 0.05;

} // namespace

BuySuiPian::BuySuiPian(DisplayObject* mc)
    : ShardPage(mc, {{StarProxy::BUYSUIPIANSUCCESS, &BuySuiPian::_onBought},
                     {StarProxy::BUYSUIPIANFAILED, &BuySuiPian::showFailure}})
{
    m_packs->setMaximum(MaxPacks);
    m_price->addStateChangedListener({this, &BuySuiPian::showFee});
    button("buyBtn", {this, &BuySuiPian::_onBuy});
}

void BuySuiPian::setAveragePrice(double average)
{
    // The base must store the new average first, because suggestPrice() multiplies by it.
    ShardPage::setAveragePrice(average);
    suggestPrice();
}

// Takes 5 percent and drops the fraction: a price of 250 gives 12.5 and shows "+12".
void BuySuiPian::showFee()
{
    const double fee = std::trunc(m_price->getValue() * FeeRate);
    field("addTxt")->setText(fee < 1 ? "1" : concat('+', fee));
}

void BuySuiPian::_onBuy()
{
    if (m_packs->getValue() == 0)
        return showMessage("Trade.BUYSPAMOUNTERROR");
    Progress::open();
    Model::starProxy()->buySuiPian(m_packs->getValue(), m_price->getValue());
}

void BuySuiPian::_onBought()
{
    clearOrder();
    showOutcome("Trade.BUYSPSUCCESS");
}

} // namespace quarn
