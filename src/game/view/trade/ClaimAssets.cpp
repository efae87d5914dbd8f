/*
 * Shows the policies held beside the stock, limit and waiting amount of three resources, and asks
 * the server to refill from what is waiting. The two halves are fed apart: policies come from a
 * request and land in _onPolicies, while showResources() reads the shared Assets objects on
 * opening and after each login or refresh answer. Its rows are plain InsuranceCells, so a
 * cancellation goes out without a question.
 */
#include "game/view/trade/ClaimAssets.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/ScrollEmptyController.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/trade/InsuranceCell.h"
#include "game/view/trade/Policies.h"

namespace quarn {

namespace {

// Names the three text fields of one resource. An entry's place in the table below is the id that
// showResources() looks up, so the order of the entries matters.
struct ResourceFields {
    std::string_view stock;
    std::string_view limit;
    std::string_view waiting;
};

/// By resource id.
constexpr ResourceFields Resources[] = {
    {"mTxt", "smTxt", "metalTxt"},
    {"cTxt", "scTxt", "crystalTxt"},
    {"hTxt", "shTxt", "hhTxt"},
};
// The list has at least this many rows, even with fewer policies.
constexpr std::size_t LeastRows = 2;

} // namespace

ClaimAssets::ClaimAssets()
    : Screen("ClaimsAssets_MC",
             {{LoginProxy::DOLOGINCOMPLETED, &ClaimAssets::showResources},
              {LoginProxy::GETREFRESHCOMPLETED, &ClaimAssets::showResources},
              {StarProxy::GETINSURANCECOMPLETED, &ClaimAssets::_onPolicies},
              {StarProxy::ADDINSURANCEASSETSCOMPLETED, [] { showOutcome("Trade.ADDINSURANCEASSETSCOMPLETED"); }},
              {StarProxy::CANCELINSURANCESUCCESS, InsuranceCell::announceCancelled},
              {StarProxy::GETINSURANCEFAILED, &ClaimAssets::showFailure},
              {StarProxy::CANCELINSURANCEFAILED, &ClaimAssets::showFailure},
              {StarProxy::ADDINSURANCEASSETSFAILED, &ClaimAssets::showFailure}})
    , m_list(DataList::createDataListOnStage(clip().child("iList"), cellClass<InsuranceCell>(),
                                             controllerClass<ScrollEmptyController>()))
{
    m_list->setVerticalGap(8);
    button("doBtn", {this, &ClaimAssets::_onRefill});
    button("buyBtn", openInsurancePage);
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
}

ClaimAssets::~ClaimAssets() = default;

void ClaimAssets::onOpen(const Notification&)
{
    Progress::open();
    fetchPolicies();
    showResources();
}

void ClaimAssets::showResources()
{
    for (int id = 0; const ResourceFields& fields : Resources) {
        const Assets* resource = Assets::getAssetsByID(id++);
        field(fields.stock)->setNumber(resource->getStoreAmount());
        field(fields.limit)->setNumber(resource->getStoreAmountLimit());
        field(fields.waiting)->setNumber(resource->getAddAmount());
    }
}

void ClaimAssets::_onRefill()
{
    Progress::open();
    Model::starProxy()->addInsuranceAssets();
}

void ClaimAssets::_onPolicies(const Notification& notification)
{
    Progress::close();
    auto rows = policiesIn(notification);
    // Has to come before the padding, after which the list is never empty.
    field("emptyTxt")->setVisible(rows.empty());
    // Fills up with null entries, which InsuranceCell draws as blank rows: one policy gives one
    // blank row, none gives two, and three stay three.
    rows.resize(std::max(rows.size(), LeastRows));
    m_list->setListData(rows);
}

} // namespace quarn
