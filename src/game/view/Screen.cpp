/*
 * Builds a screen's clip from its library symbol and closes the screen by sending a notification
 * that carries the screen itself.
 */
#include "game/view/Screen.h"

#include "runtime/library/Library.h"

namespace quarn {

Screen::Screen(std::string_view symbol, std::initializer_list<Interest> interests)
    : ClipMediator(Library::create(symbol), interests)
{
    // `_onClose` is virtual, so the button runs a derived screen's override.
    if (clip().getChildByName("closeBtn"))
        button("closeBtn", {this, &Screen::_onClose});
}

void Screen::close()
{
    sendNotification(Constants::DO_CLOSE, this);
}

void Screen::finish()
{
    Progress::close();
    close();
}

} // namespace quarn
