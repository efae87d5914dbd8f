/*
 * Handles what precedes a commander's game: listing servers, logging in or registering an account,
 * and checking or creating its commander. The chosen server and the remembered login names live in
 * the device's local store, not in members of the proxy, so each method reads them afresh. A login
 * off the main path and a registration both write to the account record that `getLoginAccount`
 * sorts and `deleteAccount` trims.
 */
#include "framework/utils/LocalSo.h"
#include "game/model/Answers.h"
#include "game/model/LoginProxy.h"
#include "game/model/Service.h"
#include "game/model/core/Constants.h"
#include "game/sdk/ISDK.h"

#include <algorithm>

// The part of `LoginProxy` that comes before the game: servers, accounts and the making of a commander.

namespace quarn {

using namespace answers;

namespace {

constexpr std::string_view ServerKey = "loginServer";
constexpr std::string_view AccountsKey = "account";

// Opened anew for every access under the SDK's app id, so `Constants::SDK` must be set before
// anything here reads or writes.
LocalSo store()
{
    return LocalSo(Constants::SDK->getAppID());
}

// Reads the whole account record, replaces one entry and writes everything back. `times` is the
// new total and not an increment, so the caller adds to the old count itself.
void storeAccount(const std::string& loginName, double times)
{
    Value accounts = store().getData(AccountsKey);
    accounts.set(loginName, Value::record({{"loginName", loginName}, {"times", times}}));
    store().saveData(AccountsKey, accounts, true);
}

/// Why an answer to the account's login is no success; empty when it is one.
std::string loginRefusal(const Value& answer)
{
    // The answer can be a plain false, a message or a record, so the first two are ruled out
    // before `userid` is looked up.
    if (answer == false)
        return "用户名或密码错误，请重试";
    if (answer == "用户不存在！")
        return answer.text();
    const Value& id = answer["userid"];
    return id == false || id.text().empty() ? "获取用户帐号失败，请重试" : "";
}

} // namespace

void LoginProxy::getServer()
{
    const auto read = [this](const Value& answer) {
        // Read once before the loop, as it does not change from row to row. With no stored choice,
        // no server is marked as selected.
        const std::optional<ServerEntry> chosen = getLoginServer();
        std::vector<ServerEntry> servers;
        for (const Value& row : rows(answer)) {
            // The reference holds only until the next `emplace_back`, which may move the elements.
            ServerEntry& server = servers.emplace_back(ServerEntry::fromValue(row));
            server.isSelected = chosen && chosen->id == server.id;
        }
        return servers;
    };
    perform("nebrath.loginService.getServer_new", {}, isList, {GETSERVERCOMPLETED, GETSERVERFAILED}, read);
}

std::optional<ServerEntry> LoginProxy::getLoginServer() const
{
    const Value stored = store().getData(ServerKey);
    return isRecord(stored) ? std::optional(ServerEntry::fromValue(stored)) : std::nullopt;
}

void LoginProxy::setLoginServer(const ServerEntry& server)
{
    store().saveData(ServerKey, server.toValue(), true);
}

void LoginProxy::login(const std::string& loginName, const std::string& credential, bool isMainPath)
{
    const auto onFault = [](const Value& failure) { sendNotification(LOGINFAILED, failure); };
    // Copies the name and the flag, since the caller's string may be gone by the time the answer
    // arrives.
    const auto onResult = [=](const Value& answer) {
        if (const std::string refusal = loginRefusal(answer); !refusal.empty())
            return onFault(refusal);
        // Counted only after a successful login: a name stored with 3 uses is written back with 4.
        if (!isMainPath)
            storeAccount(loginName, store().getData(AccountsKey)[loginName]["times"].number() + 1);
        sendNotification(LOGINSUCCESS, AccountLogin{answer["userid"].text(), loginName});
    };
    Service(onResult, onFault)
        .doLoad(isMainPath ? "nebrath.loginService.userLogin_ios_new" : "nebrath.loginService.userLogin_new", loginName,
                credential, Constants::SDK->getOperatorID());
}

void LoginProxy::registerAccount(const std::string& loginName, const std::string& credential)
{
    // Every answer but false counts as success, and its text becomes the `userid`.
    const auto isNotFalse = [](const Value& answer) { return answer != false; };
    const auto read = [loginName](const Value& answer) {
        // Runs in the reader, so a failed registration leaves nothing on the device. An entry
        // already under this name starts again at 1.
        storeAccount(loginName, 1);
        return AccountLogin{answer.text(), loginName};
    };
    perform("nebrath.loginService.userReg", {loginName, credential, ""}, isNotFalse, {REGISTERSUCCESS, REGISTERFAILED},
            read);
}

std::vector<StoredAccount> LoginProxy::getLoginAccount() const
{
    const Value stored = store().getData(AccountsKey);
    std::vector<StoredAccount> accounts;
    for (const auto& [name, account] : stored.members())
        accounts.push_back({name, account["times"].integer()});
    // Stable, so names used equally often keep their stored order: counts of 2, 5 and 2 come out
    // as 5, then the two 2s as they stood.
    std::ranges::stable_sort(accounts, std::greater(), &StoredAccount::times);
    return accounts;
}

void LoginProxy::deleteAccount(std::string_view loginName)
{
    // When no account record is stored, nothing is written.
    if (Value accounts = store().getData(AccountsKey); accounts.isRecord())
        store().saveData(AccountsKey, accounts.remove(loginName), true);
}

void LoginProxy::checkPlayer(const std::string& accountID)
{
    const auto isName = [](const Value& answer) { return answer.isText() && answer != ""; };
    // The text "new" stands for an account without a commander and is announced as false.
    // Listeners must therefore check which type they hold before taking it as a name.
    const auto read = [](const Value& answer) { return answer == "new" ? Any(false) : Any(answer.text()); };
    perform("nebrath.loginService.user", {accountID}, isName, {CHECKPLAYERSUCCESS, CHECKPLAYERFAILED}, read);
}

void LoginProxy::registerPlayer(const std::string& name, const std::string& portraitPath, const std::string& accountID)
{
    // The answer only confirms with true, so the reader ignores it and announces its own copy of
    // the name.
    perform("nebrath.loginService.register", {name, portraitPath, accountID, "32"}, isTrue,
            {REGISTERPLAYERSUCCESS, REGISTERPLAYERFAILED}, [name](const Value&) { return name; });
}

} // namespace quarn
