#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class IntAmountInput;
class StateEvent;

/// What the market's two shard pages share: a number of packs and their price, which follows the market's average
/// until the player types another.
class ShardPage : public ClipMediator {
public:
    ~ShardPage() override;

    /// In star cores for a pack of 1000.
    virtual void setAveragePrice(double average);

protected:
    ShardPage(DisplayObject* mc, std::initializer_list<Interest> interests);

    /// Shows the shard balance; runs at each reload.
    virtual void showShards();
    /// Prices the packs at the average, unless the player has typed a price for them.
    void suggestPrice();
    void clearOrder();

    Ref<IntAmountInput> m_packs;
    Ref<IntAmountInput> m_price;

private:
    void _onPacksChanged(const StateEvent& event);
    void _onPriceChanged(const StateEvent& event);

    double m_average = 0;
    bool m_isPriceTyped = false;
};

} // namespace quarn
