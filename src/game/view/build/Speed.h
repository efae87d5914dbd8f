#pragma once

#include "game/view/Screen.h"

namespace quarn {

class ComboBox;
class ConstructionTransaction;
class TickerViewer;

/// What it costs to finish a job at once.
double finishNowCost(double secondsLeft);

/// Shortens, finishes or cancels a job of the construction queue. When the job is over the screen stays, empty.
class Speed : public Screen {
public:
    Speed();
    ~Speed() override;

    /// The body is the member of the queue.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override { reset(); }

private:
    void reset();
    void show(ConstructionTransaction* job);
    void followTicks();
    void showPrices();
    void showCurrency();
    double priceOf(int tier) const;
    void offer(int tier);
    void speedUp(int tier, double agreedPrice);

    void _onReloaded();
    void _onSpedUp();
    void _onFailed(const Notification& notification);

    Ref<ComboBox> m_moneyCbo;
    /// Currency by currency, tier by tier.
    std::vector<Ref<Button>> m_tierBtns;

    Ref<ConstructionTransaction> m_job;
    Ref<TickerViewer> m_countdown;
};

} // namespace quarn
