/*
 * Sells insurance plans and lists the policies already held. A new pick, a finished login or
 * refresh and a return to the stage all lead to show(), which redraws the plan and balance fields
 * from the current pick, so no handler patches single fields. Opening the page, a purchase and a
 * cancellation each ask the server for the policies again, and _onPolicies then replaces the whole
 * list.
 */
#include "game/view/trade/BuyInsurance.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/ScrollEmptyController.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/common/Chooser.h"
#include "game/view/common/StarCores.h"
#include "game/view/trade/InsuranceCell.h"
#include "game/view/trade/Policies.h"

namespace quarn {

namespace {

constexpr std::uint32_t BalanceColor = 0x92D2D1;

class AskingInsuranceCell : public InsuranceCell {
public:
    AskingInsuranceCell()
        : InsuranceCell("Trade_BuyInsuranceCellMC")
    {}

private:
    // The callback is itself the request to cancel. Handing it to the box instead of calling it
    // means that nothing is sent until the box runs it.
    void confirm(const Callback<>& cancel) const override
    {
        MessageBox::open(LocaleManager::getString("Trade.CONFIRMCANCELINSURANCE"), MessageBox::BOTH, cancel);
    }
};

} // namespace

BuyInsurance::BuyInsurance(DisplayObject* mc)
    : ClipMediator(mc, {{LoginProxy::DOLOGINCOMPLETED, &BuyInsurance::show},
                        {LoginProxy::GETREFRESHCOMPLETED, &BuyInsurance::show},
                        {StarProxy::GETINSURANCECOMPLETED, &BuyInsurance::_onPolicies},
                        {StarProxy::BUYINSURANCESUCCESS, &BuyInsurance::_onBought},
                        {StarProxy::CANCELINSURANCESUCCESS, InsuranceCell::announceCancelled},
                        {StarProxy::GETINSURANCEFAILED, &BuyInsurance::showFailure},
                        {StarProxy::BUYINSURANCEFAILED, &BuyInsurance::showFailure},
                        {StarProxy::CANCELINSURANCEFAILED, &BuyInsurance::showFailure}})
    , m_plans(createChooser(clip().child("cbo"), "Trade_BuyInsuranceCboMC", Insurance::getInsuranceList()))
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<AskingInsuranceCell>(),
                                             controllerClass<ScrollEmptyController>()))
{
    m_list->setVerticalGap(8);
    m_plans->addSelectionChangedListener({this, &BuyInsurance::show});
    button("doBtn", {this, &BuyInsurance::_onBuy});
    // The market comes back on this page without opening it, and by then the balance may be another.
    clip().addEventListener(Event::ADDED_TO_STAGE, {this, &BuyInsurance::show});
}

BuyInsurance::~BuyInsurance() = default;

void BuyInsurance::onOpen(const Notification&)
{
    Progress::open();
    fetchPolicies();
    show();
}

// Drops the pick, so that the next opening starts from the blank state.
void BuyInsurance::onClose(const Notification&)
{
    m_plans->setSelectedIndex(-1);
}

void BuyInsurance::show()
{
    // Null while nothing is picked, for which the plan's fields fall back to zero or dashes.
    const Insurance* plan = m_plans->getSelectedItem().as<Insurance>();
    field("chooseTxt")->setVisible(!plan);
    // The cover holds for each resource alike, so a plan that covers 5000 puts 5000 in all three
    // fields.
    for (const std::string_view name : {"metalTxt", "crystalTxt", "hhTxt"})
        field(name)->setNumber(plan ? coverOf(*plan) : 0);
    field("timeTxt")->setText(plan ? plan->getValidDate() : "--");
    field("needTxt")->setNumber(plan ? plan->getMoney() : 0);
    field("moneyTxt")->setNumber(starCores());
    field("moneyTxt")->setTextColor(plan && plan->getMoney() >= starCores() ? ERROR_COLOR : BalanceColor);
}

void BuyInsurance::_onBuy()
{
    // Both refusals below return before Progress opens, since no request goes out whose answer
    // could close it. The test for a plan comes first because the price is read from it.
    const Insurance* plan = m_plans->getSelectedItem().as<Insurance>();
    if (!plan)
        return showMessage("Trade.BUYINSURANCEERROR");
    if (!canPayStarCores(plan->getMoney()))
        return;
    Progress::open();
    Model::starProxy()->buyInsurance(plan);
}

void BuyInsurance::_onBought()
{
    // With the pick gone, another press of the button asks for a plan instead of buying the same
    // one again.
    m_plans->setSelectedIndex(-1);
    showOutcome("Trade.BUYINSURANCESUCCESS");
    fetchPolicies();
}

void BuyInsurance::_onPolicies(const Notification& notification)
{
    Progress::close();
    const auto policies = policiesIn(notification);
    m_list->setListData(policies);
    field("emptyTxt")->setVisible(policies.empty());
}

} // namespace quarn
