#pragma once

#include "game/view/Screen.h"

namespace quarn {

class BuySuiPian;
class MyTrade;
class SellSuiPian;
class Tab;

/// The market: six pages under a tab strip. It fetches the shards' average price and the commander's own offers for
/// them.
class TradeList : public Screen {
public:
    TradeList();
    ~TradeList() override;

    /// Opens on the insurance page for the type `InsurancePage`, else on the parts for sale.
    void onOpen(const Notification& notification) override;

private:
    void _onTabChanged();
    void _onTradeInfo(const Notification& notification);

    Ref<Tab> m_tab;
    Ref<BuySuiPian> m_buySuiPian;
    Ref<SellSuiPian> m_sellSuiPian;
    Ref<MyTrade> m_myTrade;
    /// In the order of the tabs.
    std::vector<Ref<Mediator>> m_pages;
};

} // namespace quarn
