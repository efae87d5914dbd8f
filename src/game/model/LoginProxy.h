#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/ServerEntry.h"
#include "game/model/core/Location.h"
#include "game/model/core/RankScore.h"
#include "game/model/core/report/Report.h"
#include "runtime/time/IntervalTimer.h"

#include <optional>

namespace quarn {

/// An account that has just logged in or been registered.
struct AccountLogin {
    std::string userid;
    std::string loginName;
};

/// A login name that this device remembers, and how often it was used.
struct StoredAccount {
    std::string loginName;
    int times = 0;
};

/// One row of the gift-pack list.
struct GiftPack {
    int id = 0;
    /// 0 not yet reachable, 1 taken, 2 claimable, 10 needs a recharge.
    int status = 0;
    /// In the server's rich text.
    std::string name;
    /// A frame number.
    int icon = 0;
};

/// Keeps the client in step with the server through the login snapshot and the periodic refresh. It also carries the
/// account's login, the gift packs and the rankings.
class LoginProxy : public RemoteProxy {
public:
    static constexpr std::string_view DOLOGINCOMPLETED = "com.vorn.quarn.Model.DoLoginProxy.doLoginCompleted";
    static constexpr std::string_view DOLOGINFAILED = "com.vorn.quarn.Model.DoLoginProxy.doLoginFailed";

    /// `Value`: the answer.
    static constexpr std::string_view GETREFRESHCOMPLETED = "com.vorn.quarn.Model.DoLoginProxy.getRefreshCompleted";
    static constexpr std::string_view GETREFRESHFAILED = "com.vorn.quarn.Model.DoLoginProxy.getRefreshFailed";

    /// `PagedResult<RankScore>`
    static constexpr std::string_view GETRANKCOMPLETED = "com.vorn.quarn.Model.DoLoginProxy.getRankCompleted";
    static constexpr std::string_view GETRANKFAILED = "com.vorn.quarn.Model.DoLoginProxy.getRankFailed";

    /// `std::string`, the commander's name; or the `bool` false when the account has none yet.
    static constexpr std::string_view CHECKPLAYERSUCCESS = "com.vorn.quarn.Model.DoLoginProxycheckPlayerSuccess";
    static constexpr std::string_view CHECKPLAYERFAILED = "com.vorn.quarn.Model.DoLoginProxycheckPlayerFailed";

    /// `std::string`: the commander's name.
    static constexpr std::string_view REGISTERPLAYERSUCCESS = "com.vorn.quarn.Model.DoLoginProxyregisterPlayerSuccess";
    static constexpr std::string_view REGISTERPLAYERFAILED = "com.vorn.quarn.Model.DoLoginProxyregisterPlayerFailed";

    /// `std::vector<GiftPack>`
    static constexpr std::string_view GETLIBAOINFOCOMPLETED = "com.vorn.quarn.Model.DoLoginProxygetLibaoInfoCompleted";
    static constexpr std::string_view GETLIBAOINFOFAILED = "com.vorn.quarn.Model.DoLoginProxygetLibaoInfoFailed";

    /// `Value`: whatever the server answered, normally its message.
    static constexpr std::string_view GETLIBAOSUCCESS = "com.vorn.quarn.Model.DoLoginProxygetLibaoSuccess";
    static constexpr std::string_view GETLIBAOFAILED = "com.vorn.quarn.Model.DoLoginProxygetLibaoFailed";

    /// `std::vector<ServerEntry>`
    static constexpr std::string_view GETSERVERCOMPLETED = "getServerCompleted";
    static constexpr std::string_view GETSERVERFAILED = "getServerFailed";

    /// `AccountLogin`
    static constexpr std::string_view LOGINSUCCESS = "loginSuccess";
    static constexpr std::string_view LOGINFAILED = "loginFailed";

    /// `AccountLogin`
    static constexpr std::string_view REGISTERSUCCESS = "registerSuccess";
    static constexpr std::string_view REGISTERFAILED = "registerFailed";

    static constexpr int REFRESH_INTERVAL = 120'000;

    LoginProxy();

    // The snapshot and the refresh. While no commander is logged in neither is sent, and a late answer is dropped.

    /// Loads the commander's whole state for the current planet. The callbacks hear of this very call, whatever other
    /// reloads are under way: `onLoaded` just after `DOLOGINCOMPLETED`, `onFailed` just before `DOLOGINFAILED`.
    void doLogin(const Callback<>& onLoaded = {}, const Callback<>& onFailed = {});
    /// Loads what changes quickly. Does nothing while no planet is current.
    void getRefresh();
    /// Stops the periodic refresh until the next answer.
    void stop() { m_refreshTimer.reset(); }

    /// The server names of the first snapshot.
    const std::vector<Ref<BasicObject>>& getServerList() const { return m_serverList; }
    BasicObject* getCurrentServer() const { return m_serverList.empty() ? nullptr : m_serverList.front().get(); }
    bool isFirstLogin() const { return m_firstLogin; }

    // The news of the last refresh.

    bool hasNewMineEvent() const { return m_newMineEvent; }
    bool hasNewEnemyEvent() const { return m_newEnemyEvent; }
    void clearNewEvent() { m_newMineEvent = m_newEnemyEvent = false; }
    bool hasNewReport() const { return m_newReport; }
    bool hasNewMail() const { return m_newMail; }
    bool hasNewNews() const { return m_newNews; }
    bool hasActive() const { return m_active; }
    bool hasNewDeposit() const { return m_newDeposit; }
    /// The tips, as the server sent them.
    const Value& getMessage() const { return m_message; }
    /// None before the first refresh.
    const std::optional<Location>& getBossLoc() const { return m_bossLoc; }
    int getApplyCount() const { return m_applyCount; }
    int getNewsCount() const { return m_newsCount; }
    /// The report of a new attack, or null.
    Report* getReport() const { return m_report; }

    // The account.

    void getServer();
    std::optional<ServerEntry> getLoginServer() const;
    void setLoginServer(const ServerEntry& server);

    /// On the main path the name and the credential are the platform's; off it the name is remembered on the device.
    void login(const std::string& loginName, const std::string& credential, bool isMainPath);
    /// Announces `REGISTERSUCCESS` or `REGISTERFAILED`. (C++ reserves the word `register`.)
    void registerAccount(const std::string& loginName, const std::string& credential);
    /// The most used first.
    std::vector<StoredAccount> getLoginAccount() const;
    void deleteAccount(std::string_view loginName);

    void checkPlayer(const std::string& accountID);
    void registerPlayer(const std::string& name, const std::string& portraitPath, const std::string& accountID);

    void getLibaoInfo();
    void getLibao(int id);

    /// Types 0 to 2 rank commanders, with their achievements, and type 3 legions. A name searches for that commander.
    void getRank(int type, int page, const std::string& searchName = {});

private:
    /// Restarts the refresh timer; false when the commander has logged out since the call.
    bool acceptAnswer();
    void readSnapshot(const Value& snapshot);
    void readRefresh(const Value& refresh);
    void readNews(const Value& refresh);

    IntervalTimer m_refreshTimer;
    std::vector<Ref<BasicObject>> m_serverList;
    bool m_firstLogin = false;
    bool m_newMineEvent = false;
    bool m_newEnemyEvent = false;
    bool m_newReport = false;
    bool m_newMail = false;
    bool m_newNews = false;
    bool m_active = false;
    bool m_newDeposit = false;
    Value m_message;
    std::optional<Location> m_bossLoc;
    int m_applyCount = 0;
    int m_newsCount = 0;
    Ref<Report> m_report;
};

} // namespace quarn
