#pragma once

#include "game/model/core/Location.h"
#include "game/view/common/OptionGroup.h"
#include "game/view/common/PaidDialog.h"

#include <optional>

namespace quarn {

/// Moves the current planet to typed coordinates or, for less, to a place that the server picks.
class MoveStar : public PaidDialog {
public:
    static constexpr double MOVE_POINT = 2000;
    static constexpr double MOVE_RANDOM = 1000;

    MoveStar();

private:
    bool isRandom() const { return m_modes.getSelectedIndex() == 1; }
    double price() const override { return isRandom() ? MOVE_RANDOM : MOVE_POINT; }
    void buy() override;
    void resetInputs() override;
    void announceSuccess(std::string_view textID) override;

    /// None unless every field holds a number from 1 that fits a coordinate.
    std::optional<Location> typedLocation() const;
    void clearFields();

    void _onModeChanged();

    OptionGroup m_modes;
};

} // namespace quarn
