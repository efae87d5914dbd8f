#pragma once

#include "game/view/common/PaidDialog.h"

namespace quarn {

/// What the next cell of the bag costs while so many are still locked.
double partsCellPrice(int lockedCells);

/// Unlocks one cell of the parts bag, at the price that held when the dialog opened.
class BuyPartsCell : public PaidDialog {
public:
    BuyPartsCell();

    /// The body is the cell's bag id.
    void onOpen(const Notification& notification) override;

private:
    double price() const override { return m_needMoney; }
    void buy() override;
    void announceSuccess(std::string_view textID) override;

    double m_needMoney = 0;
    int m_cellID = 0;
};

} // namespace quarn
