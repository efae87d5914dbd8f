#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

/// Base of the screens that `View` opens by notification. A screen is built at its first opening and kept for the run.
/// The symbol's "closeBtn", if it has one, is adopted here.
class Screen : public ClipMediator {
public:
    explicit Screen(std::string_view symbol, std::initializer_list<Interest> interests = {});

    /// Asks `View` to close this screen, which then calls `onClose`.
    void close();
    /// The handler of a success after which the screen has done its work: closes the busy popup, then the screen.
    void finish();

protected:
    /// What the close button does.
    virtual void _onClose() { close(); }
};

} // namespace quarn
