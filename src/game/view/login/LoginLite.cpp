/*
 * Leads from the server list to a running game. The first list picks a server and opens the start
 * page; the platform's login yields a credential for the login host; the chosen game server is
 * then asked for a commander, and one is created if there is none. Last, the main view is
 * requested, and the snapshot's arrival closes the login. Notifications and callbacks link the
 * steps. The gateway is global and moves between login host and game server, so going back a step
 * means setting it back.
 */
#include "game/view/login/LoginLite.h"

#include "framework/amf/AMFService.h"
#include "framework/easyui/UIManager.h"
#include "framework/easyui/utils/ViewStack.h"
#include "framework/utils/GCManager.h"
#include "game/model/ChatProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "game/sdk/ISDK.h"
#include "game/view/login/CreatePlayer.h"
#include "game/view/login/LoginInit.h"
#include "game/view/login/LoginMainLite.h"
#include "game/view/login/Server.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace quarn {

namespace {

void useHost(const std::string& baseAddress)
{
    AMFService::GATEWAY = baseAddress;
    AMFService::getInstance().setGateway(baseAddress + AMFService::ADDRESS);
}

/// The remembered server, as the list has it now if it has; else the recommended one; else the first.
ServerEntry preferredServer(const std::vector<ServerEntry>& servers)
{
    // The list must not be empty: front() is evaluated even when a remembered server makes it
    // unnecessary. A remembered server missing from the list is returned as it was stored, ahead
    // of any recommended one.
    const std::optional<ServerEntry> remembered = Model::loginProxy()->getLoginServer();
    const auto listed =
        std::ranges::find_if(servers, remembered ? &ServerEntry::isSelected : &ServerEntry::isRecommend);
    return listed != servers.end() ? *listed : remembered.value_or(servers.front());
}

template<class Page>
void drop(Ref<Page>& page)
{
    // The member becomes null before destroy runs, so nothing called from there finds a
    // half-destroyed page, and a second drop does nothing.
    if (page)
        std::exchange(page, nullptr)->destroy();
}

} // namespace

// The login host is read from the gateway once, here, so this object must be built before the
// gateway is pointed at a game server.
LoginLite::LoginLite()
    : ClipMediator(make<MovieClip>(), {{LoginProxy::GETSERVERCOMPLETED, &LoginLite::_onServers},
                                       {LoginProxy::GETSERVERFAILED, &LoginLite::_onServersFailed},
                                       {LoginProxy::LOGINSUCCESS, &LoginLite::_onLogin},
                                       {LoginProxy::LOGINFAILED, &LoginLite::showFailure},
                                       {LoginProxy::CHECKPLAYERSUCCESS, &LoginLite::_onCommander},
                                       {LoginProxy::CHECKPLAYERFAILED, [] { showOutcome("Login.CHECKPLAYERFAILED"); }},
                                       {LoginProxy::REGISTERPLAYERSUCCESS, &LoginLite::_onCommander},
                                       {LoginProxy::REGISTERPLAYERFAILED, &LoginLite::showFailure},
                                       {LoginProxy::REGISTERSUCCESS, Progress::close},
                                       {LoginProxy::REGISTERFAILED, [] { showOutcome("Login.REGISTERFAILED"); }},
                                       {LoginProxy::DOLOGINCOMPLETED, &LoginLite::_onSnapshot},
                                       {LoginProxy::DOLOGINFAILED, &LoginLite::_onSnapshotFailed}})
    , m_loginHost(AMFService::GATEWAY)
{}

LoginLite::~LoginLite() = default;

void LoginLite::onOpen(const Notification&)
{
    // A failed game start calls onOpen again without a close, so old pages may still be there.
    takeDown();
    Model::chatProxy()->stop();
    useHost(m_loginHost);

    m_background = make<LoginBG>();
    m_pages = make<ViewStack>();
    m_pages->setPosition(UIManager::getStage()->stageWidth() / 2.0, UIManager::getStage()->stageHeight() / 2.0);
    m_waitPage = make<LoginInit>();
    m_pages->addChild(m_waitPage);
    // Added before the pages so that it lies beneath them.
    clip().addChild(m_background);
    clip().addChild(m_pages);
    initLogin();
}

void LoginLite::onClose(const Notification&)
{
    m_waitForClear = false;
    takeDown();
    GCManager::doGC();
}

void LoginLite::takeDown()
{
    // A start still pending must not fire once the pages are gone.
    Loop::cancel(m_gameStart);
    drop(m_waitPage);
    drop(m_startPage);
    drop(m_serverPage);
    drop(m_creationPage);
    drop(m_background);
    drop(m_pages);
}

void LoginLite::initLogin()
{
    // On timeout the service is stopped; the retry comes back to this method and starts a fresh
    // wait.
    m_waitPage->start("正在获取服务器列表...", [] { AMFService::getInstance().stop(); }, {this, &LoginLite::initLogin});
    m_initialized = false;
    Model::loginProxy()->getServer();
}

void LoginLite::_onServers(const Notification& notification)
{
    const auto& servers = *notification.body<std::vector<ServerEntry>>();
    // An empty list is treated as a failure, which also keeps it away from preferredServer.
    if (servers.empty())
        return _onServersFailed(Notification(LoginProxy::GETSERVERFAILED, "暂时没有可用的服务器，请稍后重试！"));

    Progress::close();
    // Only the first list after initLogin chooses a server by itself. Later ones were asked for by
    // the player and just refresh the server page.
    if (!std::exchange(m_initialized, true)) {
        drop(m_waitPage);
        chooseServer(preferredServer(servers));
    } else if (m_serverPage) {
        m_serverPage->show(servers);
    }
}

void LoginLite::_onServersFailed(const Notification& notification)
{
    showFailure(notification);
    // The server page has no way out but its rows.
    if (m_initialized)
        showStart();
}

void LoginLite::chooseServer(const ServerEntry& server)
{
    m_server = server;
    Model::loginProxy()->setLoginServer(server);
    showStart();
}

void LoginLite::showStart()
{
    // The creation page's Back button leads here too, when the gateway already points at the game
    // server.
    useHost(m_loginHost);
    if (!m_startPage)
        m_startPage =
            make<LoginMainLite>(Listener{this, &LoginLite::_onStart}, Listener{this, &LoginLite::_onChangeServer});
    m_startPage->show(m_server);
    m_pages->addChild(m_startPage);
}

void LoginLite::_onChangeServer()
{
    if (!m_serverPage)
        m_serverPage = make<Server>(Callback<const ServerEntry&>{this, &LoginLite::chooseServer});
    // The page comes up before the request, and its rows are filled when _onServers gets the
    // answer.
    m_pages->addChild(m_serverPage);
    Progress::open();
    useHost(m_loginHost);
    Model::loginProxy()->getServer();
}

void LoginLite::_onStart()
{
    Constants::SDK->login({this, &LoginLite::_onPlatformLogin});
}

void LoginLite::_onPlatformLogin()
{
    Progress::open("正在登陆服务器");
    // The credential is for the login host alone, also after an attempt that got as far as a game server.
    useHost(m_loginHost);
    Model::loginProxy()->login(Constants::SDK->getUID(), Constants::SDK->getLoginCredential(), true);
}

void LoginLite::_onLogin(const Notification& notification)
{
    const AccountLogin& account = *notification.body<AccountLogin>();
    Constants::LOGIN_ID = m_loginID = account.userid;
    Constants::LOGIN_NAME = account.loginName;
    Constants::SERVER_ID = toText(m_server.id);
    Constants::SERVER_URL = m_server.url;
    // From here on requests go to the chosen game server, so this must come before checkPlayer.
    useHost(m_server.url);
    Progress::open();
    Model::loginProxy()->checkPlayer(m_loginID);
}

void LoginLite::_onCommander(const Notification& notification)
{
    const auto* name = notification.body<std::string>();
    // No name means that the account has no commander on this server. A successful registration
    // arrives here as well and goes on with the name it carries.
    if (!name)
        return showCreation();
    Progress::open("初始化游戏中，请稍候...");
    // The name is copied because the notification is gone when the delayed start runs. The handle
    // is kept so that takeDown can cancel it.
    m_gameStart = Loop::after(10, {this, [this, commander = *name] { startGame(commander); }});
}

void LoginLite::showCreation()
{
    Progress::close();
    if (!m_creationPage)
        m_creationPage =
            make<CreatePlayer>(Listener{this, &LoginLite::_onRegister}, Listener{this, &LoginLite::showStart});
    m_creationPage->reset();
    m_pages->addChild(m_creationPage);
}

void LoginLite::_onRegister()
{
    const std::string name = m_creationPage->getPlayerName();
    // Only an empty name is stopped here; other refusals come back as REGISTERPLAYERFAILED.
    if (name.empty())
        return showMessage("Login.EMPTYGAMEID");
    Progress::open();
    Model::loginProxy()->registerPlayer(name, m_creationPage->getPortraitPath(), m_loginID);
}

void LoginLite::startGame(const std::string& commander)
{
    Constants::GAME_ID = commander;
    Constants::SDK->bind();
    // Set before the main view is requested, so a snapshot answer is accepted even if it arrives
    // during that call.
    m_waitForClear = true;
    sendNotification(Constants::DO_MAIN, commander);
}

void LoginLite::_onSnapshot()
{
    // Snapshot answers that do not belong to a game start made here are ignored.
    if (!m_waitForClear)
        return;
    Progress::close();
    sendNotification(Constants::DO_CLOSE, this);
}

void LoginLite::_onSnapshotFailed(const Notification& notification)
{
    if (!m_waitForClear)
        return;
    // Nobody is logged in after all, so coming back from the background must not ask the login host for a snapshot.
    ProxyUtils::getPlayer()->setName("");
    MessageBox::open(notification.bodyText());
    // Starts over from the server list, with chat stopped and the gateway back at the login host.
    onOpen();
}

} // namespace quarn
