#pragma once

#include "game/view/task/guide/Guider.h"

namespace quarn {

/// The first steps of a guide to a screen of the main menu: the menu's first page, then the entry. Any change of the
/// menu's page leads back to them.
class MenuGuider : public Guider {
public:
    void start(Task* task) override;

protected:
    /// `opening` is the notification that the entry sends.
    MenuGuider(std::string_view symbol, std::string_view opening);

    void showMenu();
    /// The step after the entry's screen has opened, by whatever road.
    virtual void showScreen() = 0;

    /// The last step of a guide to a mission: all ships, then the send button.
    void showDispatch(std::string_view screenKey, std::string_view maxBtnKey, const Listener& onClosed);

private:
    std::string_view m_opening;
};

} // namespace quarn
