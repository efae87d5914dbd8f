/*
 * Runs the game's screens as a stack above the main frame and handles the session around them. A
 * screen's notification goes through `handleNotification` to `open`, which puts the screen on top;
 * `close` and `closeAll` take screens off, and the main frame returns once none is left.
 * `m_mediatorList` holds the open screens, the topmost last, and must agree with the children of
 * `m_stack`. Refresh and logout run in steps: a request goes out, and a later notification or
 * callback finishes the work.
 */
#include "game/View.h"

#include "game/ScreenRoutes.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/ChatProxy.h"
#include "game/model/LegionProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/sdk/ISDK.h"
#include "game/view/main/MainFrame.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace quarn {

namespace {

/// Only the answer to the legion query opens these.
bool isLegionEntry(std::string_view name)
{
    // The View does not listen to these names, so sending one does not open its screen;
    // `_onLegionInfo` passes them to `open` directly.
    return name == Constants::DO_LEGION_CREATE || name == Constants::DO_LEGION_VIEWCHECK
           || name == Constants::DO_LEGION_VIEW;
}

} // namespace

// Names with a handler go to that method, and bare names go to `handleNotification`. The three
// legion successes share the handler of `DO_LEGION`, so the standing is queried afresh after each
// change.
View::View(Sprite* root, std::string forumHost)
    : Mediator(root, {{Constants::DO_MAIN, &View::_onMain},
                      {Constants::DO_CLOSE, &View::_onClose},
                      {Constants::DO_FORUM, &View::_onForum},
                      {Constants::DO_LEGION, &View::_onLegion},
                      {LegionProxy::CREATELEGIONSUCCESS, &View::_onLegion},
                      {LegionProxy::QUITSUCCESS, &View::_onLegion},
                      {LegionProxy::CANCELAPPLYSUCCESS, &View::_onLegion},
                      {LegionProxy::GETINFOCOMPLETED, &View::_onLegionInfo},
                      {LegionProxy::GETINFOFAILED, &View::_onLegionFailed},
                      {LoginProxy::DOLOGINCOMPLETED, &View::_onLoaded},
                      {LoginProxy::GETREFRESHCOMPLETED, &View::_onLoaded},
                      {LoginProxy::DOLOGINFAILED, &View::_onLoadFailed},
                      {LoginProxy::GETREFRESHFAILED, &View::_onLoadFailed},
                      {ChatProxy::GETMESSAGECOMPLETED, &View::_onChat},
                      Constants::DO_ROW,
                      Constants::DO_NEBULABATTLEINFO})
    , m_root(root)
    , m_forumHost(std::move(forumHost))
{
    root->addChild(m_stack);
    for (const ScreenRoute& route : screenRoutes()) {
        m_screens.addMediator(route.notification, route.screen);
        if (!isLegionEntry(route.notification))
            listen({route.notification});
    }

    Stage& stage = Stage::instance();
    stage.addEventListener(Event::ACTIVATE, {this, &View::_onThrottle});
    stage.addEventListener(Event::DEACTIVATE, {this, &View::_onThrottle});
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &View::_onKeyDown});
}

View::~View() = default;

void View::handleNotification(const Notification& notification)
{
    open(notification);
    // `onOpen` may have closed the screen again, and then the main frame must stay visible. A name
    // without a screen gives null, which never counts as open.
    if (isOpen(m_screens.getMediator(notification.getName())))
        showMain(false);
}

// Leaves the main frame's visibility alone, so the legion screens opened from `_onLegionInfo` do
// not hide it.
void View::open(const Notification& notification)
{
    Mediator* screen = m_screens.getMediator(notification.getName());
    if (!screen)
        return;
    // Erasing first keeps a screen in the list only once, however often it is opened.
    const auto bringToTop = [&] {
        std::erase(m_mediatorList, screen);
        m_mediatorList.emplace_back(screen);
        m_stack->addChild(screen->getViewComponent());
    };

    const bool wasOpen = isOpen(screen);
    // A new screen is on the stack before `onOpen` runs, so it can close itself from there. One
    // that is already open moves to the top only afterwards, if it is still open.
    if (!wasOpen)
        bringToTop();
    screen->onOpen(notification);
    if (!isOpen(screen))
        return; // it has closed itself
    if (wasOpen)
        bringToTop();
    screen->setAlwaysHandleNotification(true);
    Component::paintWithin(*m_stack);
}

// The screen must be held elsewhere too, since it is still used after the list has dropped its
// reference.
void View::close(Mediator* screen)
{
    screen->setAlwaysHandleNotification(false);
    screen->onClose();
    std::erase(m_mediatorList, screen);
    m_stack->removeChild(screen->getViewComponent());
    Component::paintWithin(*m_stack);
    if (m_mediatorList.empty())
        showMain(true);
}

void View::closeAll()
{
    // The list is emptied first, so `isOpen` is already false for each screen during the rest. The
    // local copy keeps the screens referenced until the loop is done.
    const auto screens = std::exchange(m_mediatorList, {});
    m_stack->removeAll();
    for (Mediator* screen : screens)
        screen->setAlwaysHandleNotification(false);
    showMain(true);
}

bool View::isOpen(const Mediator* screen) const
{
    return std::ranges::count(m_mediatorList, screen, &Ref<Mediator>::get) > 0;
}

// Does nothing before the first `DO_MAIN`, when there is no main frame yet.
void View::showMain(bool visible)
{
    if (m_main)
        m_main->getViewComponent()->setVisible(visible);
}

void View::initMain()
{
    m_main = make<MainFrame>(MainFrame::Actions{
        .onRefresh = {this, &View::_onRefresh}, .onLogout = {this, &View::_onPause}, .onExit = {this, &View::_onExit}});
    // Index 0 puts the main frame below `m_stack`, which the constructor has already added.
    m_root->addChildAt(m_main->getViewComponent(), 0);
}

void View::_onMain(const Notification& notification)
{
    // The frame outlives a logout, so a later login uses it again.
    if (!m_main)
        initMain();
    showMain(true);
    // The body is the game id, which is set before the login commands start.
    Model::starProxy()->initializeGameID(notification.getBody().toString());
    ProxyUtils::doLogin();
    Model::chatProxy()->start();
}

void View::_onClose(const Notification& notification)
{
    // A screen in the body closes just that one; without it, all of them close.
    if (auto* screen = notification.body<Mediator>())
        close(screen);
    else
        closeAll();
}

void View::_onLoaded()
{
    if (m_main)
        m_main->updateAni();
    // Login and refresh end in the same notifications. Only `_onRefresh` opens the progress window
    // handled here, so the flag tells whether to close it.
    if (std::exchange(m_isRefresh, false))
        Progress::close();
    if (Model::loginProxy()->isFirstLogin())
        sendNotification(Constants::DO_LIBAO);
}

void View::_onLoadFailed()
{
    // A failure outside a refresh is not reported here. After a failed refresh, confirming leads
    // through `doPause1` to a logout and the login screen.
    if (!std::exchange(m_isRefresh, false))
        return;
    Progress::close();
    MessageBox::open("数据获取出错\n点击【确定】重新登陆\n点击【取消】返回", MessageBox::BOTH, {this, &View::doPause1});
}

void View::_onChat(const Notification& notification)
{
    // Lines that arrive before the main frame exists are not shown.
    if (const auto* lines = notification.body<std::vector<Ref<Chat>>>(); lines && m_main)
        m_main->showChat(*lines);
}

void View::_onLegion()
{
    Progress::open();
    Model::legionProxy()->getLeagueInfo();
}

void View::_onLegionInfo(const Notification& notification)
{
    Progress::close();
    const auto* standing = notification.body<LegionStanding>();
    // No standing or no legion opens `CreateLegion`. With a legion, type 0 opens `WaitForCheck`
    // and another type, such as 1, opens `LegionMain`.
    if (!standing || !standing->legion)
        open(Notification(Constants::DO_LEGION_CREATE));
    else
        open(Notification(standing->type == 0 ? Constants::DO_LEGION_VIEWCHECK : Constants::DO_LEGION_VIEW));
}

void View::_onLegionFailed(const Notification& notification)
{
    Progress::close();
    MessageBox::open(notification.bodyText());
}

void View::_onForum()
{
    Device::openUrl(m_forumHost + "/bbs/forum.php");
}

void View::_onKeyDown(KeyboardEvent& event)
{
    if (event.key() != Key::Back)
        return;
    // Keeps the system from acting on the Back key itself. A message box takes the key first.
    event.preventDefault();
    if (MessageBox::isShowing())
        MessageBox::close();
    else if (m_mediatorList.empty())
        _onPause();
    else if (m_mediatorList.back() == m_screens.getMediator(Constants::DO_LOGIN))
        _onExit();
    else
        close(m_mediatorList.back());
}

void View::_onThrottle(const Event& event)
{
    // An empty name means that nobody is logged in; `doPause2` empties it again at logout. Without
    // this test, returning to the login screen would start a refresh.
    if (ProxyUtils::getPlayer()->getName().empty())
        return;
    if (event.type() == Event::DEACTIVATE) {
        Model::loginProxy()->stop();
        Model::buildRowProxy()->stop();
    } else {
        _onRefresh();
        Constants::SDK->wakeup();
    }
}

void View::_onRefresh()
{
    Progress::open();
    // Repeats the login commands and then fetches the refresh on the same chain.
    const auto chain = ProxyUtils::getDoLoginCommand();
    chain->addCommand(&ProxyUtils::getRefresh, LoginProxy::GETREFRESHCOMPLETED);
    chain->run();
    m_isRefresh = true;
}

void View::_onPause()
{
    MessageBox::open(LocaleManager::getString("View.EXITCONFIRM"), MessageBox::BOTH, {this, &View::doPause1});
}

void View::doPause1()
{
    // `doPause2` runs only when the edition reports success, so a failed logout changes nothing
    // here.
    Constants::SDK->logout({this, &View::doPause2});
}

void View::doPause2()
{
    if (m_main)
        m_main->resetTutorial();
    // The proxies stop and the star and name are cleared before the login screen opens, so that
    // nothing of the old session runs on behind it.
    Model::loginProxy()->stop();
    Model::chatProxy()->stop();
    Model::buildRowProxy()->stop();
    Model::starProxy()->setStar(nullptr);
    ProxyUtils::getPlayer()->setName("");
    sendNotification(Constants::DO_LOGIN);
}

void View::_onExit()
{
    MessageBox::open("是否确定退出游戏？", MessageBox::BOTH, &Device::exit);
}

} // namespace quarn
