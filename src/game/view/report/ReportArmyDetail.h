#pragma once

#include "game/view/Screen.h"

namespace quarn {

class ReportRender;

/// One participant of a battle, a `ReportSide`: technologies, spoils, and how each type of unit fared.
class ReportArmyDetail : public Screen {
public:
    ReportArmyDetail();
    ~ReportArmyDetail() override;

    void onOpen(const Notification& notification) override;

private:
    Ref<ReportRender> m_units;
};

} // namespace quarn
