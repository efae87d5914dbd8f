#pragma once

#include "game/view/trade/ShardPage.h"

namespace quarn {

/// The market page that offers whole packs of the commander's shards.
class SellSuiPian : public ShardPage {
public:
    explicit SellSuiPian(DisplayObject* mc);

    void onOpen(const Notification&) override { showShards(); }
    void onClose(const Notification&) override { clearOrder(); }

private:
    void showShards() override;

    void _onSell();
    void _onOffered();
};

} // namespace quarn
