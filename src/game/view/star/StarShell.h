#pragma once

#include "game/model/core/BeatSubscription.h"
#include "game/view/common/PaidDialog.h"

namespace quarn {

/// Buys the current planet a shield. While one runs, the dialog counts it down and sells no other.
class StarShell : public PaidDialog {
public:
    static constexpr double NEEDMONEY = 500;

    StarShell();

    void onOpen(const Notification&) override;

private:
    double price() const override { return NEEDMONEY; }
    void buy() override;
    void setShellTime(double seconds);

    void _onShellTime(const Notification& notification);

    double m_shellTime = 0;
    BeatSubscription m_beat;
};

} // namespace quarn
