/*
 * Trades the current planet's three resources for one another through a form with one row per
 * resource, each holding an amount and the resource it becomes. The rows are only inputs:
 * netChanges() folds them into one signed change per resource, which feeds both the preview in
 * updateAmount() and the request in buy(). StockParts, Targets and m_rows share the resource id as
 * index, so their orders must agree.
 */
#include "game/view/star/ChangeAssets.h"

#include "framework/easyui/IntAmountInput.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/common/Chooser.h"
#include "game/view/common/Stocks.h"

namespace quarn {

namespace {

/// The resources that each one can become, in the order of its choices.
constexpr int Targets[3][2] = {{1, 2}, {0, 2}, {0, 1}};

double stockOf(int id)
{
    return Assets::getAssetsByID(id)->getStoreAmount();
}

AnyList targetNames(int id)
{
    return {nameOf(Assets::getAssetsByID(Targets[id][0])), nameOf(Assets::getAssetsByID(Targets[id][1]))};
}

} // namespace

ChangeAssets::ChangeAssets()
    : PaidDialog("ChangeAssets_MC",
                 {StarProxy::CHANGEASSETSSUCCESS, StarProxy::CHANGEASSETSFAILED, "Money.CHANGEASSETSSUCCESS"})
{
    for (int id = 0; auto& [amount, target] : m_rows) {
        amount = IntAmountInput::createIntAmountInputOnStage(clip().child(concat(StockParts[id], "Input")));
        amount->setChangeImmediately(true);
        amount->addStateChangedListener({this, &ChangeAssets::updateAmount});
        target = createChooser(clip().child(concat(StockParts[id], "Cbo")), "StarDetail_AssetsCboMC", targetNames(id),
                               textCaption);
        target->addSelectionChangedListener({this, &ChangeAssets::updateAmount});
        ++id;
    }
}

ChangeAssets::~ChangeAssets() = default;

void ChangeAssets::buy()
{
    const auto [metal, crystal, hh] = netChanges();
    if (metal == 0 && crystal == 0 && hh == 0)
        return showMessage("Money.CHANGEASSETSAMOUNTERROR");
    Progress::open();
    Model::starProxy()->changeAssets(metal, crystal, hh);
}

void ChangeAssets::show()
{
    // Stocks come first, since they set the ceilings of the inputs. The preview is redrawn
    // explicitly because a stock can change while the inputs do not.
    showStocks(clip());
    // Rounded down so that no fraction is offered: a stock of 99.7 allows 99, and a negative one
    // allows 0.
    for (int id = 0; const Row& row : m_rows)
        row.amount->setMaximum(std::max(std::floor(stockOf(id++)), 0.0));
    updateAmount();
    PaidDialog::show();
    showBalanceWarily();
}

void ChangeAssets::resetInputs()
{
    for (const auto& [amount, target] : m_rows) {
        amount->setValue(0);
        target->setSelectedIndex(-1);
    }
}

// A row without a chosen target counts for nothing. With 30 in row 0 and its second choice,
// Targets[0][1] is 2 and the result is {-30, 0, 30}. If row 2 also gives 30 back to resource 0,
// everything cancels to zero and buy() refuses it.
std::array<double, 3> ChangeAssets::netChanges() const
{
    std::array<double, 3> changes = {};
    for (int id = 0; const auto& [amount, target] : m_rows) {
        if (const int choice = target->getSelectedIndex(); choice >= 0) {
            changes[id] -= amount->getValue();
            changes[Targets[id][choice]] += amount->getValue();
        }
        ++id;
    }
    return changes;
}

void ChangeAssets::updateAmount()
{
    for (int id = 0; const double change : netChanges()) {
        field(concat(StockParts[id], "AmountTxt"))->setNumber(stockOf(id) + change);
        ++id;
    }
}

} // namespace quarn
