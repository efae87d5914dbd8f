/*
 * Runs the market screen: it keeps one of six pages attached under the tab strip and shares out
 * what the server says about trades. Opening picks a tab, and the tab listener swaps the page in.
 * The same opening sends a fetch, whose answer closes the busy popup and goes to three of the
 * pages. A cancelled offer sends the fetch again, so the lists follow the server and not a local
 * edit.
 */
#include "game/view/trade/TradeList.h"

#include "framework/easyui/Tab.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/trade/BuyInsurance.h"
#include "game/view/trade/BuyParts.h"
#include "game/view/trade/BuySuiPian.h"
#include "game/view/trade/MyTrade.h"
#include "game/view/trade/Policies.h"
#include "game/view/trade/SellParts.h"
#include "game/view/trade/SellSuiPian.h"

namespace quarn {

namespace {

constexpr int BuyPartsTab = 2;
constexpr int InsuranceTab = 4;

void fetchTradeInfo()
{
    Model::starProxy()->getTradeInfo();
}

} // namespace

TradeList::TradeList()
    : Screen("Trade_MC", {{StarProxy::GETTRADEINFOCOMPLETED, &TradeList::_onTradeInfo},
                          {StarProxy::CANCELSELLINGSUCCESS, fetchTradeInfo},
                          {StarProxy::GETTRADEINFOFAILED, &TradeList::showFailure},
                          {StarProxy::CANCELSELLINGFAILED, &TradeList::showFailure}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_buySuiPian(make<BuySuiPian>(clip().child("buySuiPian")))
    , m_sellSuiPian(make<SellSuiPian>(clip().child("sellSuiPian")))
    , m_myTrade(make<MyTrade>(clip().child("myTrade")))
    , m_pages{m_buySuiPian,
              m_sellSuiPian,
              make<BuyParts>(clip().child("buyParts")),
              make<SellParts>(clip().child("sellParts")),
              make<BuyInsurance>(clip().child("buyInsurance")),
              m_myTrade}
{
    // No tab is selected yet, so the first opening is a change, which leaves one page attached.
    m_tab->addSelectionChangedListener({this, &TradeList::_onTabChanged});
}

TradeList::~TradeList() = default;

void TradeList::onOpen(const Notification& notification)
{
    // The page goes up before the answer is there, so the pages must be able to open without an
    // average price or an offer list.
    m_tab->setSelectedIndex(notification.getType() == InsurancePage ? InsuranceTab : BuyPartsTab);
    Progress::open();
    fetchTradeInfo();
}

void TradeList::_onTabChanged()
{
    for (Mediator* page : m_pages) {
        clip().removeChild(page->getViewComponent());
        // The loop closes each page, also those that were not showing, so a page's onClose must
        // bear a call with no onOpen before it.
        page->onClose();
    }
    Mediator* page = m_pages[m_tab->getSelectedIndex()];
    clip().addChild(page->getViewComponent());
    page->onOpen();
    Component::paintWithin(clip());
}

void TradeList::_onTradeInfo(const Notification& notification)
{
    Progress::close();
    // An answer without a body counts as a default TradeInfo, so the setters below still run.
    const TradeInfo info = notification.getBody().valueOr(TradeInfo());
    m_myTrade->setSellList(info.data);
    m_buySuiPian->setAveragePrice(info.average);
    m_sellSuiPian->setAveragePrice(info.average);
}

} // namespace quarn
