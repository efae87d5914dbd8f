/*
 * Wires two buttons to the listeners handed in and writes the chosen server as one line of text.
 */
#include "game/view/login/LoginMainLite.h"

#include "framework/easyui/Button.h"
#include "game/model/ServerEntry.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn {

LoginMainLite::LoginMainLite(const Listener& onStart, const Listener& onChangeServer)
    : LoginPage("Login_MainLite")
{
    Button::createButtonOnStage(m_clip->clip("startBtn"))->addActionListener(onStart);
    Button::createButtonOnStage(m_clip->clip("serverBtn"))->addActionListener(onChangeServer);
}

void LoginMainLite::show(const ServerEntry& server)
{
    // A recommended server 3 named Orion reads "3区    Orion    推荐"; otherwise the line ends at the
    // name.
    m_clip->text("serverTxt")->setText(concat(server.id, "区    ", server.name, server.isRecommend ? "    推荐" : ""));
}

} // namespace quarn
