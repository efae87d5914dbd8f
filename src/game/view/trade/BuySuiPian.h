#pragma once

#include "game/view/trade/ShardPage.h"

namespace quarn {

/// The market page that buys shards. It shows the fee that comes on top of the price.
class BuySuiPian : public ShardPage {
public:
    explicit BuySuiPian(DisplayObject* mc);

    void onOpen(const Notification&) override { showShards(); }
    void setAveragePrice(double average) override;

private:
    void showFee();

    void _onBuy();
    void _onBought();
};

} // namespace quarn
