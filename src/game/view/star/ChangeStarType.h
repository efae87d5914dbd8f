#pragma once

#include "game/view/common/PaidDialog.h"

namespace quarn {

/// Has the server give the current planet another type.
class ChangeStarType : public PaidDialog {
public:
    static constexpr double NEEDMONEY = 1000;

    ChangeStarType();

private:
    double price() const override { return NEEDMONEY; }
    void buy() override;
};

} // namespace quarn
