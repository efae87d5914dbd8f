/*
 * Sells three kinds of stock for cores, with the price worked out from the amounts typed. The
 * inputs hold the whole order, and total() and price() are computed from them at each call.
 * Opening the dialog and each success also request the figure for "totalTxt", which _onQuota()
 * fills in when the answer comes.
 */
#include "game/view/star/BuyAssets.h"

#include "framework/amf/FailureText.h"
#include "framework/easyui/IntAmountInput.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/Service.h"
#include "game/model/StarProxy.h"
#include "game/view/common/Stocks.h"

namespace quarn {

namespace {

constexpr double UnitsPerCore = 100;

void showFault(const Value& fault)
{
    Progress::close();
    MessageBox::open(failureText(fault));
}

} // namespace

BuyAssets::BuyAssets()
    : PaidDialog("BuyAssets_MC", {StarProxy::BUYASSETSSUCCESS, StarProxy::BUYASSETSFAILED, "Money.BUYASSETSSUCCESS"})
{
    // The counter pairs each input with its entry in StockParts, so both must keep the same
    // sequence.
    for (int id = 0; Ref<IntAmountInput> & amount : m_amounts) {
        amount = IntAmountInput::createIntAmountInputOnStage(clip().child(StockParts[id++]), 0, 0, MaxReal);
        amount->setChangeImmediately(true);
        amount->addStateChangedListener({this, &BuyAssets::show});
    }
}

BuyAssets::~BuyAssets() = default;

void BuyAssets::onOpen(const Notification&)
{
    _onReloaded();
    Progress::open();
    queryQuota();
}

void BuyAssets::_onReloaded()
{
    show();
    // price() gives 1 even when nothing is typed, so the cost is set to 0 here.
    if (total() == 0)
        field("needTxt")->setNumber(0);
}

double BuyAssets::total() const
{
    return m_amounts[0]->getValue() + m_amounts[1]->getValue() + m_amounts[2]->getValue();
}

double BuyAssets::price() const
{
    // A started hundred costs a whole core: 250 units cost 3, and a single unit costs 1. The
    // minimum applies to a total of 0 as well, which buy() turns away.
    return std::max(std::ceil(total() / UnitsPerCore), 1.0);
}

void BuyAssets::buy()
{
    if (total() == 0)
        return showMessage("Money.BUYASSETSAMOUNTERROR");
    Progress::open();
    Model::starProxy()->buyAssets(m_amounts[0]->getValue(), m_amounts[1]->getValue(), m_amounts[2]->getValue());
}

void BuyAssets::show()
{
    showStocks(clip());
    field("buyTotalTxt")->setNumber(total());
    PaidDialog::show();
}

void BuyAssets::resetInputs()
{
    for (IntAmountInput* amount : m_amounts)
        amount->setValue(0);
}

void BuyAssets::afterSuccess()
{
    show();
    showBalanceWarily();
    // The figure is requested again without opening Progress, so the old one stays until the
    // answer arrives.
    queryQuota();
}

void BuyAssets::queryQuota()
{
    Service({this, &BuyAssets::_onQuota}, showFault).doLoad("nebrath.propService.getUserRes", ProxyUtils::getGameID());
}

void BuyAssets::_onQuota(const Value& answer)
{
    Progress::close();
    field("totalTxt")->setText(answer.text());
}

} // namespace quarn
