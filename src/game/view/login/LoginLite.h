#pragma once

#include "game/model/ServerEntry.h"
#include "game/view/ClipMediator.h"
#include "runtime/time/Loop.h"

namespace quarn {

class CreatePlayer;
class LoginBG;
class LoginInit;
class LoginMainLite;
class Server;
class ViewStack;

/// The login screen. It fetches the server list, logs in at the platform and then at the login host, finds or creates
/// the commander on the chosen server, and closes when the first snapshot has come.
class LoginLite : public ClipMediator {
public:
    LoginLite();
    ~LoginLite() override;

    std::string getName() const override { return "LoginLite"; }
    void onOpen(const Notification& = {}) override;
    void onClose(const Notification& = {}) override;

private:
    void takeDown();
    void initLogin();
    void showStart();
    void chooseServer(const ServerEntry& server);
    void showCreation();
    void startGame(const std::string& commander);

    void _onServers(const Notification& notification);
    void _onServersFailed(const Notification& notification);
    void _onChangeServer();
    void _onStart();
    void _onPlatformLogin();
    void _onLogin(const Notification& notification);
    void _onCommander(const Notification& notification);
    void _onRegister();
    void _onSnapshot();
    void _onSnapshotFailed(const Notification& notification);

    /// Noted before the first server takes its place as the remoting queue's base address.
    const std::string m_loginHost;

    Ref<LoginBG> m_background;
    Ref<ViewStack> m_pages;
    Ref<LoginInit> m_waitPage;
    Ref<LoginMainLite> m_startPage;
    Ref<Server> m_serverPage;
    Ref<CreatePlayer> m_creationPage;

    /// The first list of this opening has come; later ones are for the server page.
    bool m_initialized = false;
    /// The game has been started, so the next snapshot is ours to wait for.
    bool m_waitForClear = false;
    ServerEntry m_server;
    std::string m_loginID;
    TimerId m_gameStart = TimerId::None;
};

} // namespace quarn
