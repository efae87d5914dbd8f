/*
 * Turns each order into one server request and the answers into model objects. The methods give
 * `perform` a service name, the arguments, a check on the answer and the notifications for success
 * and failure; many orders also name a reload. Queries add a reader that builds the notification's
 * body, except that `getParts` writes the bag into the commander. Pointer arguments are
 * dereferenced while the request is built, so they must not be null.
 */
#include "game/model/Answers.h"
#include "game/model/StarProxy.h"
#include "game/model/core/ArmyParts.h"
#include "game/model/core/report/Report.h"

// The operations of `StarProxy` on the bag, the market, reputation and insurance.

namespace quarn {

using namespace answers;

namespace {

/// The item id under which shards are offered.
constexpr int Shards = 0;

Ref<Trade> readOffer(const Value& row)
{
    // A record without an id would number itself, and that number could be somebody else's offer.
    if (row["id"].isNothing())
        return nullptr;
    // The id goes in as the server sent it, not as an integer, because `cancelSelling` and
    // `buyParts` send it back through `getRawID()`.
    const Ref<Trade> offer = make<Trade>(row["id"]);
    offer->setName(row["name"].text());
    offer->setAmount(row["num"].number());
    offer->setSinglePrice(row["unit"].text());
    offer->setTotalPrice(row["price"].text());
    return offer;
}

Ref<Insurance> readPolicy(const Value& row)
{
    // An unreadable type becomes -1, so it does not pass for type 0. `createPolicy` can return
    // null, hence the test before the times are set; the null is then handed on to the caller.
    const Ref<Insurance> policy = Insurance::createPolicy(row["type"].integer(-1), row["id"].integer());
    if (policy) {
        policy->setStartTime(row["start"].text());
        policy->setEndTime(row["end"].text());
        policy->setUseTime(row["time"].text());
    }
    return policy;
}

} // namespace

void StarProxy::getParts()
{
    const auto fillBag = [this](const Value& answer) {
        // The bag is emptied first because the loop touches only as many cells as the answer has
        // rows.
        m_player->clearParts();
        // Cells are numbered by the order of the rows, so three rows go to cells 0, 1 and 2
        // whatever their `bag_id` says.
        for (int cell = 0; const Value& row : answer.items()) {
            m_player->addParts(cell++, row["item_flag"].integer(),
                               ArmyParts::getPartsByID(row["item_id"].integer(), row["item_num"].number()),
                               row["bag_id"].integer());
        }
        return Any();
    };
    perform("nebrath.propService.getUserItem", {commander()}, isList, {GETPARTSCOMPLETED, GETPARTSFAILED}, fillBag);
}

void StarProxy::buyPartsCell(int bagID)
{
    perform("nebrath.propService.addItemBag", {commander(), bagID}, isTrue,
            {BUYPARTSCELLSUCCESS, BUYPARTSCELLFAILED, Reload::RefreshThenBag});
}

void StarProxy::deleteParts(int bagID)
{
    perform("nebrath.propService.delUserItem", {commander(), bagID}, isTrue,
            {DELETEPARTSSUCCESS, DELETEPARTSFAILED, Reload::Bag});
}

// The check lets any answer count as success and the answer is passed on as it came, so the
// listener must tell from it what happened.
void StarProxy::compositeParts(const ArmyParts* parts, bool useMoney, int amount)
{
    perform("nebrath.propService.updateItem", {commander(), parts->getID(), useMoney, amount}, isAnything,
            {COMPOSITESUCCESS, COMPOSITEFAILED, Reload::Bag}, withAnswer);
}

void StarProxy::depositeParts(const ArmyParts* parts, bool useMoney, int amount)
{
    perform("nebrath.propService.decomposeItem", {commander(), parts->getID(), useMoney, amount}, isAnything,
            {DEPOSITESUCCESS, DEPOSITEFAILED, Reload::Bag}, withAnswer);
}

void StarProxy::getTradeInfo()
{
    const auto read = [](const Value& answer) {
        return TradeInfo{answer["aPrice"].number(), readRows(answer["deal"], readOffer)};
    };
    perform("nebrath.propService.getChipExchange", {commander()}, isRecord, {GETTRADEINFOCOMPLETED, GETTRADEINFOFAILED},
            read);
}

void StarProxy::cancelSelling(const Trade* offer)
{
    perform("nebrath.propService.cancelExchange", {commander(), offer->getRawID()}, isTrue,
            {CANCELSELLINGSUCCESS, CANCELSELLINGFAILED, Reload::Refresh});
}

void StarProxy::buySuiPian(double amount, double totalPrice)
{
    perform("nebrath.propService.buyClipExchange", {commander(), amount, totalPrice}, isTrue,
            {BUYSUIPIANSUCCESS, BUYSUIPIANFAILED, Reload::Refresh});
}

// Shares `addExchange` with `sellParts`; the item id alone marks the offer as shards. Amount and
// price go out unconverted: 3 packs at 50 each are passed as 3 and 150.
void StarProxy::sellSuiPian(double amount, double totalPrice)
{
    perform("nebrath.propService.addExchange", {commander(), Shards, amount, totalPrice}, isTrue,
            {SELLSUIPIANSUCCESS, SELLSUIPIANFAILED, Reload::Refresh});
}

void StarProxy::getBuyparts(const std::string& searchText, int order, int page)
{
    // Pages count from 1 for the caller and from 0 in the request, so page 1 is sent as 0.
    perform("nebrath.propService.getItemExchange", {commander(), searchText, order, page - 1}, isPage,
            {GETBUYPARTSCOMPLETED, GETBUYPARTSFAILED}, pageOf(readOffer, "deal"));
}

void StarProxy::buyParts(const Trade* offer)
{
    perform("nebrath.propService.buyItemExchange", {commander(), offer->getRawID()}, isTrue,
            {BUYPARTSSUCCESS, BUYPARTSFAILED, Reload::Refresh});
}

// The part's id must differ from `Shards`, or the same service call would offer shards.
void StarProxy::sellParts(const ArmyParts* parts, double amount, double totalPrice)
{
    perform("nebrath.propService.addExchange", {commander(), parts->getID(), amount, totalPrice}, isTrue,
            {SELLPARTSSUCCESS, SELLPARTSFAILED}, withTrue);
}

void StarProxy::getShengWangValue()
{
    const auto read = [](const Value& answer) {
        // The braces fill the struct by position. The first two values are both text, so swapping
        // them would still compile and exchange the two bonuses.
        return ShengWangValue{answer["honour_rate"].text(), answer["position_rate"].text(),
                              answer["exchange"].number()};
    };
    perform("nebrath.positionService.getHonourRate", {commander()}, isRecord, {GETSWVALUECOMPLETED, GETSWVALUEFAILED},
            read);
}

void StarProxy::changeShengwang(const Nation* nation, double amount)
{
    perform("nebrath.positionService.exchangeHonour", {commander(), nation->getID(), amount}, isTrue,
            {CHANGESWSUCCESS, CHANGESWFAILED, Reload::StartRefresh}, withTrue);
}

void StarProxy::buyNationParts(const ArmyParts* parts, const Nation* nation)
{
    perform("nebrath.positionService.buyHonourItem", {commander(), parts->getID(), parts->getAmount(), nation->getID()},
            isTrue, {BUYNATIONPARTSSUCCESS, BUYNATIONPARTSFAILED, Reload::StartRefresh}, withTrue);
}

void StarProxy::addInsuranceAssets()
{
    // The list is copied, but its entries are still the model's own slots, so a listener also sees
    // what later reloads write into them.
    perform("nebrath.insuranceService.addResource", {commander(), here()}, isTrue,
            {ADDINSURANCEASSETSCOMPLETED, ADDINSURANCEASSETSFAILED, Reload::StartFull},
            [this](const Value&) { return m_list; });
}

void StarProxy::getInsurance()
{
    perform("nebrath.insuranceService.getInsurance", {commander()}, isList, {GETINSURANCECOMPLETED, GETINSURANCEFAILED},
            [](const Value& answer) { return readRows(answer, readPolicy); });
}

void StarProxy::buyInsurance(const Insurance* plan)
{
    // A plan is not held yet and goes by its type, while `cancelInsurance` and `claims` name a
    // held policy by its own id.
    perform("nebrath.insuranceService.buyInsurance", {commander(), plan->getTypeID()}, isTrue,
            {BUYINSURANCESUCCESS, BUYINSURANCEFAILED, Reload::StartRefresh}, withTrue);
}

void StarProxy::cancelInsurance(const Insurance* policy)
{
    perform("nebrath.insuranceService.sellInsurance", {commander(), policy->getID()}, isTrue,
            {CANCELINSURANCESUCCESS, CANCELINSURANCEFAILED, Reload::StartRefresh}, withTrue);
}

void StarProxy::claims(const Insurance* policy, const Report* report)
{
    // The report's id goes before the policy's, the reverse of the parameters.
    perform("nebrath.insuranceService.claimInsurance", {commander(), report->getID(), policy->getID()}, isTrue,
            {CLAIMSSUCCESS, CLAIMSFAILED, Reload::Full}, withTrue);
}

} // namespace quarn
