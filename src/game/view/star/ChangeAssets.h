#pragma once

#include "game/view/common/PaidDialog.h"

#include <array>

namespace quarn {

class ComboBox;
class IntAmountInput;

/// Turns amounts of the current planet's resources into one another, one for one, at a flat price.
class ChangeAssets : public PaidDialog {
public:
    static constexpr double NEEDMONEY = 200;

    ChangeAssets();
    ~ChangeAssets() override;

private:
    /// How much of a resource is given away, and for which other.
    struct Row {
        Ref<IntAmountInput> amount;
        Ref<ComboBox> target;
    };

    double price() const override { return NEEDMONEY; }
    void buy() override;
    void show() override;
    void resetInputs() override;
    void afterSuccess() override { show(); }

    /// What each resource gains in all; negative for one that is given away.
    std::array<double, 3> netChanges() const;
    void updateAmount();

    /// By resource id.
    std::array<Row, 3> m_rows;
};

} // namespace quarn
