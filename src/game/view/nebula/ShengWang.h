#pragma once

#include "game/view/Screen.h"

namespace quarn {

class IntAmountInput;
class Nation;

/// Exchanges shards for reputation with a nation, at the server's rate.
class ShengWang : public Screen {
public:
    ShengWang();
    ~ShengWang() override;

    void onOpen(const Notification& notification) override;

private:
    void showStanding();
    void showYield();

    void _onRates(const Notification& answer);
    void _onExchange();
    void _onExchanged();

    Ref<Nation> m_nation;
    Ref<IntAmountInput> m_units;
    /// The reputation that one unit gives.
    double m_ratio = 0;
};

} // namespace quarn
