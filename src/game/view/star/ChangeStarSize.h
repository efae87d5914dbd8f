#pragma once

#include "game/view/common/PaidDialog.h"

namespace quarn {

/// Buys the current planet more land.
class ChangeStarSize : public PaidDialog {
public:
    static constexpr double NEEDMONEY = 500;

    ChangeStarSize();

private:
    double price() const override { return NEEDMONEY; }
    void buy() override;
    void show() override;
};

} // namespace quarn
