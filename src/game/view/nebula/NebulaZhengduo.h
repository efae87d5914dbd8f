#pragma once

#include "game/view/Screen.h"

namespace quarn {

class IntAmountInput;
class Nebula;

/// Bids for the right to fight for a nebula.
class NebulaZhengduo : public Screen {
public:
    NebulaZhengduo();
    ~NebulaZhengduo() override;

    void onOpen(const Notification& notification) override;

private:
    void _onFigures(const Notification& answer);
    void _onBid();
    void _onPlaced();

    Ref<Nebula> m_nebula;
    Ref<IntAmountInput> m_amount;
};

} // namespace quarn
