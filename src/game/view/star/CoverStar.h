#pragma once

#include "game/view/common/OptionGroup.h"
#include "game/view/common/PaidDialog.h"

namespace quarn {

/// Disguises the commander as a master or as a recruit. It asks first when that would replace a running disguise.
class CoverStar : public PaidDialog {
public:
    static constexpr double COVER_MASTER = 600;
    static constexpr double COVER_RECURIT = 500;

    CoverStar();

private:
    bool isMaster() const { return m_effects.getSelectedIndex() == 0; }
    double price() const override { return isMaster() ? COVER_MASTER : COVER_RECURIT; }
    void buy() override;
    void show() override;
    void resetInputs() override { m_effects.select(0); }
    void cover();

    OptionGroup m_effects;
};

} // namespace quarn
