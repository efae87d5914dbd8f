/*
 * Loads the commander's whole state in one snapshot and then keeps the quickly changing part
 * current with refreshes. An answer or a failure of either call passes through `acceptAnswer`,
 * which restarts the timer that asks for the next refresh, so the chain carries itself on. The
 * snapshot and the refresh are handed on to the other proxies, and listeners are told only after
 * those have taken their share. The calls for gift packs and rankings stand apart: they give
 * `perform` a check, two notifications and a reader, and keep nothing here.
 */
#include "game/model/LoginProxy.h"

#include "game/model/Answers.h"
#include "game/model/AssertManager.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/BuildingProxy.h"
#include "game/model/ChatProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/ReportRows.h"
#include "game/model/Service.h"
#include "game/model/StarProxy.h"
#include "game/model/TaskProxy.h"
#include "game/model/TechProxy.h"
#include "game/model/core/Constants.h"
#include "game/model/core/ServerTimer.h"
#include "game/sdk/ISDK.h"

namespace quarn {

using namespace answers;

// The interval counts from the last accepted answer, not from the last request, because
// `acceptAnswer` restarts the timer each time.
LoginProxy::LoginProxy()
    : m_refreshTimer(REFRESH_INTERVAL, {this, &LoginProxy::getRefresh})
{}

void LoginProxy::doLogin(const Callback<>& onLoaded, const Callback<>& onFailed)
{
    // Without a game id nothing is sent, and neither callback runs.
    if (ProxyUtils::getGameID().empty())
        return;

    // Serves both a failed call and an answer that is no snapshot. After a logout it stays silent,
    // so a caller cannot count on one of its callbacks always running.
    const auto onFault = [this, onFailed](const Value& failure) {
        if (!acceptAnswer())
            return;
        onFailed();
        sendNotification(DOLOGINFAILED, failure);
    };
    const auto onResult = [this, onLoaded, onFault](const Value& answer) {
        // The shape is tested before `acceptAnswer`, because `onFault` calls that itself; each
        // answer thus restarts the timer once.
        if (!StarProxy::isSnapshot(answer)) {
            onFault(answer);
        } else if (acceptAnswer()) {
            readSnapshot(answer);
            onLoaded();
        }
    };
    Service({this, onResult}, {this, onFault})
        .doLoad("nebrath.loginService.DoLogin", 0, commander(), here().text(), "com.vorngame.nebrathiphone",
                Constants::SDK->getOperatorID());
}

void LoginProxy::getRefresh()
{
    // Kept by value in the answer's handler, to tell whether the player has moved to another
    // planet in the meantime.
    const std::optional<Location> planet = ProxyUtils::getCurrentLocation();
    if (!planet)
        return;

    const auto onFault = [this](const Value& failure) {
        if (acceptAnswer())
            sendNotification(GETREFRESHFAILED, failure);
    };
    const auto onResult = [this, planet, onFault](const Value& answer) {
        // Tested before the shape, so even a malformed answer for the old planet leads to a new
        // request and not to a failure notice. If planet A was asked for and B is current now, A's
        // figures are dropped and B's are requested. If no planet is current, the new call returns
        // at once and sends nothing.
        if (planet != ProxyUtils::getCurrentLocation())
            getRefresh(); // these are another planet's figures by now, and a chain may be waiting
        else if (!isRecord(answer))
            onFault(answer);
        else if (acceptAnswer())
            readRefresh(answer);
    };
    Service({this, onResult}, {this, onFault}).doLoad("nebrath.loginService.getRefresh", hereX(), hereY(), hereZ());
}

// Call it once for each answer, before anything is read from it. Failures come through here as
// well, so one failed refresh does not end the chain.
bool LoginProxy::acceptAnswer()
{
    // Calls are answered in order, so an answer from before a logout always arrives before the next login is through.
    if (ProxyUtils::getGameID().empty())
        return false;
    m_refreshTimer.restart();
    return true;
}

void LoginProxy::readSnapshot(const Value& snapshot)
{
    // Filled once; later snapshots leave the list as it is. The size is taken before the push, so
    // the ids are the positions: the first name gets 0, the second 1.
    if (m_serverList.empty()) {
        for (const Value& name : entries(snapshot["service"]))
            m_serverList.push_back(make<BasicObject>(m_serverList.size(), name.text()));
    }
    ServerTimer::getInstance()->setTime(snapshot["user"]["time"].text());
    m_firstLogin = snapshot["user"]["iflogin"].flag();

    Model::starProxy()->doLogin(snapshot);
    Model::buildingProxy()->doLogin(snapshot);
    Model::techProxy()->doLogin(snapshot);
    Model::fleetProxy()->doLogin(snapshot);
    Model::guardProxy()->doLogin(snapshot);
    Model::buildRowProxy()->doLogin(snapshot);
    Model::taskProxy()->doLogin(snapshot);
    Model::chatProxy()->getMessage1();
    AssertManager::doStarAssert();
    // Comes last, so that listeners find the proxies already filled from this snapshot.
    sendNotification(DOLOGINCOMPLETED);
}

// Only the star, fleet, guard and task proxies take part in a refresh; the building, technology
// and build row proxies are filled by the snapshot alone.
void LoginProxy::readRefresh(const Value& refresh)
{
    Model::starProxy()->getRefresh(refresh);
    Model::fleetProxy()->getRefresh(refresh);
    Model::guardProxy()->getRefresh(refresh);
    Model::taskProxy()->getRefresh(refresh);
    readNews(refresh);
    AssertManager::doStarAssert();
    ServerTimer::getInstance()->setTime(refresh["time"].text());
    sendNotification(GETREFRESHCOMPLETED, refresh);
}

void LoginProxy::readNews(const Value& refresh)
{
    // One number feeds both flags: 1 sets the first, 2 the second, and any other value clears
    // both. A refresh therefore never leaves the two set together.
    m_newMineEvent = refresh["hasNewEvent"].integer() == 1;
    m_newEnemyEvent = refresh["hasNewEvent"].integer() == 2;
    m_newReport = refresh["hasNewMessage"].integer() != 0;
    m_newMail = refresh["hasNewMail"].integer() != 0;
    m_newNews = refresh["hasNewFriend"].integer() != 0;
    m_active = refresh["hasActive"].integer() != 0;
    m_newDeposit = refresh["NewDeposit"].integer() != 0;
    m_message = refresh["tips"];
    m_bossLoc = Location(refresh["boss"].text());
    m_applyCount = refresh["NewApply"].integer();
    m_newsCount = refresh["NewMessage"].integer();

    // Replaced at every refresh: without a `newAttack` record the previous report is let go and
    // `getReport` gives null.
    m_report = isRecord(refresh["newAttack"]) ? readReportHeader(refresh["newAttack"]) : nullptr;
    if (m_report)
        m_report->setRead(false);
}

void LoginProxy::getLibaoInfo()
{
    // An empty list still counts as success and announces an empty vector; only an answer without
    // a list fails.
    const auto hasPacks = [](const Value& answer) { return answer["rewarddetail"].isList(); };
    const auto read = [](const Value& answer) {
        std::vector<GiftPack> packs;
        for (const Value& row : rows(answer["rewarddetail"]))
            packs.push_back({row["id"].integer(), row["status"].integer(), row["name"].text(), row["icon"].integer()});
        return packs;
    };
    perform("nebrath.loginService.getDailyRewardInfo", {commander()}, hasPacks,
            {GETLIBAOINFOCOMPLETED, GETLIBAOINFOFAILED}, read);
}

void LoginProxy::getLibao(int id)
{
    perform("nebrath.loginService.getDailyReward", {commander(), id}, isAnything, {GETLIBAOSUCCESS, GETLIBAOFAILED},
            withAnswer);
}

void LoginProxy::getRank(int type, int page, const std::string& searchName)
{
    // The kind of ranking is settled once for the whole page. For a type such as 3 the
    // achievements are left unset.
    const auto read = pageOf([ranksCommanders = type >= 0 && type <= 2](const Value& row) {
        const Ref<RankScore> score = make<RankScore>();
        const std::string legion = row["league"].text();
        score->setLegionName(legion.empty() ? "--" : legion);
        score->setPlayerName(row["name"].text());
        score->setPlayerIco(row["ico"].text());
        score->setRankScore(row["rank"].number());
        score->setScore(row["score"].number());
        if (ranksCommanders) {
            const Value& honour = row["honour"];
            // The predicate refers to `honour` by reference, so it must not be kept beyond this
            // row. A place counts when the first element of its entry is one.
            score->setAchievement(TaskProxy::makeAchievements(honour["showtype"].integer(),
                                                              [&](int place) { return isOne(honour[place][0]); }));
        }
        return score;
    });
    const Outcome outcome{GETRANKCOMPLETED, GETRANKFAILED};
    // Pages count from 1 for callers and from 0 for the server, so page 1 is sent as 0. In a
    // search the name goes before the type.
    if (searchName.empty())
        perform("nebrath.loginService.getRank", {commander(), type, page - 1}, isPage, outcome, read);
    else
        perform("nebrath.loginService.searchRank", {commander(), searchName, type, page - 1}, isPage, outcome, read);
}

} // namespace quarn
