/*
 * Puts the symbol's clip on the page; destroy empties the page before detaching it.
 */
#include "game/view/login/LoginPage.h"

#include "runtime/library/Library.h"

namespace quarn {

LoginPage::LoginPage(std::string_view symbol)
    : m_clip(Library::create(symbol))
{
    addChild(m_clip);
}

void LoginPage::destroy()
{
    removeChildren();
    removeFromParent();
}

} // namespace quarn
