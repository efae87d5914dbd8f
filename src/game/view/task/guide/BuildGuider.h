#pragma once

#include "game/view/task/guide/ConsoleGuider.h"

namespace quarn {

class Transaction;

/// Leads to ordering a level of a building or technology, or `amount` ships or defences, and perhaps on to speeding the
/// order up. Without the speed-up it ends by itself once the order is placed.
class BuildGuider : public ConsoleGuider {
public:
    BuildGuider(Facility* target, int amount, bool speedUp);

    void start(Task* task) override;

private:
    /// The target's order and its cell in the construction strip; both null when the strip does not show it.
    struct Queued {
        Transaction* order = nullptr;
        Sprite* cell = nullptr;
    };

    Queued findQueued() const;

    std::string tabLabel() const override;
    std::string cellLabel() const override;
    void showDetail() override;
    void showStrip();
    void _onOrdered();
    void _onSpeed(const Notification& opening);

    int m_amount;
    bool m_speedUp;
};

} // namespace quarn
