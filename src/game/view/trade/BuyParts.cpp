/*
 * Lists other players' parts for sale and buys from them. PagedList decides when a page is needed
 * and calls query(), which adds the chosen sort order; the server's answer goes straight back to
 * PagedList.
 */
#include "game/view/trade/BuyParts.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/common/PagedList.h"
#include "game/view/trade/OfferCell.h"

namespace quarn {

namespace {

class BuyCell : public OfferCell {
public:
    BuyCell()
        : OfferCell("Trade_BuyPartsCellMC", "buyBtn", &StarProxy::buyParts)
    {}

private:
    // Keeps what stands before the first plus sign: "500+25" shows as "500".
    std::string formatTotal(const std::string& totalPrice) const override { return split(totalPrice, "+").front(); }
};

} // namespace

BuyParts::BuyParts(DisplayObject* mc)
    : ClipMediator(
        mc, {{StarProxy::BUYPARTSSUCCESS, &BuyParts::_onBought}, {StarProxy::BUYPARTSFAILED, &BuyParts::showFailure}})
    , m_offers(make<PagedList>(clip(), cellClass<BuyCell>(), PagedList::Request{this, &BuyParts::query}))
    , m_orders(clip(), "ob", 1)
{
    // These handlers need m_offers, which does not exist yet when the base class takes its own
    // list.
    listen({{StarProxy::GETBUYPARTSCOMPLETED, {m_offers, &PagedList::show<Trade>}},
            {StarProxy::GETBUYPARTSFAILED, {m_offers, &PagedList::fail}}});
    m_offers->ignoreReset();
    m_offers->list()->setVerticalGap(4);
    m_orders.addPressListener({m_offers, &PagedList::restart});
}

BuyParts::~BuyParts() = default;

void BuyParts::onOpen(const Notification&)
{
    m_offers->restart();
}

void BuyParts::onClose(const Notification&)
{
    m_offers->clear();
}

void BuyParts::query(int page, const std::string& searchText)
{
    // The group counts from 0 and the request from 1, so the first order goes out as 1.
    Model::starProxy()->getBuyparts(searchText, m_orders.getSelectedIndex() + 1, page);
}

void BuyParts::_onBought()
{
    m_offers->reload();
    MessageBox::open("购买成功");
}

} // namespace quarn
