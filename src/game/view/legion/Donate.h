#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class IntAmountInput;
class Medal;

/// The commander's own medals, and their donation to the legion.
class Donate : public ClipMediator {
public:
    explicit Donate(DisplayObject* view);
    ~Donate() override;

    void onOpen(const Notification& = {}) override;
    /// The stock has changed elsewhere: it is read again as soon as the page shows.
    void outdateStock();

private:
    void refreshIfOutdated();
    void donate(std::size_t row);

    void _onStock(const Notification& answer);
    void _onDonated();

    std::vector<Ref<IntAmountInput>> m_amounts;
    /// By row; empty until the first answer.
    std::vector<Ref<Medal>> m_stock;
    bool m_isOutdated = false;
};

} // namespace quarn
