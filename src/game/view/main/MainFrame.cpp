/*
 * Builds the main screen from one library clip, gives parts of it to panels that are mediators
 * themselves, and keeps the buttons, badges and chat line here. A button runs one of the given
 * actions, opens a screen by its notification, or does so through opener(), which first puts out a
 * badge. News comes in from outside through updateAni() and showChat().
 */
#include "game/view/main/MainFrame.h"

#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/ChatLines.h"
#include "game/view/main/Background.h"
#include "game/view/main/BuildList.h"
#include "game/view/main/Console.h"
#include "game/view/main/Info.h"
#include "game/view/main/MainMenu.h"
#include "game/view/task/TaskNew.h"
#include "runtime/library/Library.h"

namespace quarn {

MainFrame::MainFrame(const Actions& actions)
    : ClipMediator(Library::create("Main_MC"))
    // The panels hear each completion in this order.
    , m_panels{make<Console>(clip().clip("console")), make<Background>(clip().clip("background")),
               make<BuildList>(clip().clip("buildList")), make<Info>(clip().clip("info"))}
    , m_taskNew(make<TaskNew>(&clip()))
    , m_chatAni(clip().clip("chatAni"))
    , m_mailAni(clip().clip("mailAni"))
    , m_eventAni(clip().clip("eventAni"))
    , m_reportAni(clip().clip("reportAni"))
    , m_menu(createMainMenu(clip().child("menuPanel")))
{
    button("refreshBtn", actions.onRefresh);
    button("pauseBtn", actions.onLogout);
    button("exitBtn", actions.onExit);
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
    buttonTo("vipBtn", Constants::DO_VIP);
    buttonTo("starBtn", Constants::DO_STARDETAIL);
    buttonTo("playerBtn", Constants::DO_PLAYERINFO);
    button("chatBtn", opener(m_chatAni, Constants::DO_CHAT));
    button("mailBtn", opener(m_mailAni, Constants::DO_MAIL));
    button("eventBtn", opener(m_eventAni, Constants::DO_EVENT));
    button("reportBtn", opener(m_reportAni, Constants::DO_REPORT));

    // A tap on the chat line does the same as the chat button.
    field("chatTxt")->addEventListener(PointerEvent::types().tap, opener(m_chatAni, Constants::DO_CHAT));
    field("chatTxt")->setStyleSheet(chatStyleSheet({.size = 24, .leading = 6, .letterSpacing = 2}, 0xFF0000));
    // Starting without lines hides the chat background and puts the badge out.
    showChat({});

    DisplayObjectMap::addDisplayObject("Main.menu", m_menu);
    DisplayObjectMap::addDisplayObject("Main.mc", &clip());
}

// The header only declares TaskNew, so the destructor, which lets go of the Ref to it, is defined
// here where the type is complete.
MainFrame::~MainFrame() = default;

void MainFrame::resetTutorial()
{
    m_taskNew->reset();
}

void MainFrame::updateAni()
{
    const LoginProxy* news = Model::loginProxy();
    m_mailAni.setLit(news->hasNewMail());
    // Two kinds of news share this badge, and either one lights it.
    m_eventAni.setLit(news->hasNewEnemyEvent() || news->hasNewMineEvent());
    m_reportAni.setLit(news->hasNewReport());
    m_menu->paintImmediately();
}

void MainFrame::showChat(std::span<const Ref<Chat>> lines)
{
    const Ref<Chat> newest = lines.empty() ? nullptr : lines.back();
    // The exchange stores the newest line and yields the one shown before, so the markup is built
    // and set only when the two differ. An empty list counts as a null line and clears the text.
    if (std::exchange(m_chatShown, newest) != newest)
        field("chatTxt")->setHtmlText(newest ? chatMarkup(lines.last(1)) : Markup());
    clip().child("chatBg")->setVisible(newest != nullptr);
    m_chatAni.setLit(newest != nullptr);
}

// The listener keeps a reference to the badge and a view of the screen's name, so both must
// outlive it. The badges are members and the names are constants.
Listener MainFrame::opener(const Badge& badge, std::string_view screen)
{
    return {this, [this, &badge, screen] {
                badge.setLit(false);
                sendNotification(screen);
            }};
}

} // namespace quarn
