#pragma once

#include "game/view/task/guide/ConsoleGuider.h"

namespace quarn {

/// Leads to refitting the frigate: through the console and the unit detail to the workshop's refit tab.
class UpgradeGuider : public ConsoleGuider {
public:
    UpgradeGuider();

private:
    std::string tabLabel() const override { return "tab"; }
    std::string cellLabel() const override { return "selBuild"; }
    void showDetail() override;
    void showWorkshop();
};

} // namespace quarn
