/*
 * Drives the proxies against scripted answers and a clock moved by hand, to check what they
 * refuse, derive or store on their own. A test that needs a running session calls enter() first,
 * subscribes with listen(), scripts an answer and lets settle() or Loop::advance() deliver it.
 * takeLog() then gives the calls and events since the last look as one line, while heard keeps the
 * events with their bodies.
 */
#include "Describe.h"
#include "ProxyFixture.h"
#include "framework/utils/LocalSo.h"
#include "game/lang/LocaleManager.h"

namespace quarn::test {
namespace {

/// What the proxies decide and keep by themselves, between the calls.
using LocalRules = ProxyFixture;

TEST_F(LocalRules, WhatCannotBeSentIsRefusedOrDroppedWithoutACall)
{
    enter();
    // Listening for deleteFailed and insertFailed as well gives the empty log at the end its
    // meaning: those calls end in silence, without even a failure event.
    for (const auto name :
         {BuildRowProxy::ROWFAILED, BattleProxy::DOBATTLEFAILED, BattleProxy::DONEBULAATTACKFAILED,
          BattleProxy::DELETEFAILED, MailProxy::DELETEFAILED, ChatProxy::INSERTFAILED, LegionProxy::DOAPPLYFAILED})
        listen(name);
    const auto deathstars = make<FleetTransaction>(Model::fleetProxy()->getFleetByID(Fleet::Fleet_Deathstar));
    deathstars->setAmount(1);
    Model::buildRowProxy()->doRow(deathstars);
    Model::battleProxy()->doBattle(make<Attack>());
    Model::battleProxy()->doNebulaAttack(make<NebulaAttack>());
    Model::legionProxy()->doApply(ProxyUtils::getPlayer());
    EXPECT_EQ(takeLog(), "rowFailed doBattleFailed doNebulaAttackFailed doApplyFailed");
    // heard follows the order of the log, so index 1 is the body of doBattleFailed.
    EXPECT_EQ(heard.at(1).bodyText(), LocaleManager::getString("LocationError.MESSAGE"));

    Model::battleProxy()->deleteReport({});
    Model::battleProxy()->getNebulaBattleInfo(ProxyUtils::getPlayer());
    Model::mailProxy()->deleteMail({});
    Model::chatProxy()->insertMessage(Chat::ZONGHE(), "  ");
    // A private message needs a name, one blank and a text. "Rex  hello" has a second blank where
    // the text should begin, so it is dropped too.
    for (const char* text : {"Rex", "Rex ", "Rex  hello"})
        Model::chatProxy()->insertMessage(Chat::PLAYER(), text);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(LocalRules, AMissionsKindFollowsItsLetterAndItsTarget)
{
    // Letter, first coordinate of the target, expected kind. "g" gives HaidaoAttack for 0:1:1 but
    // Attack for 3:1:1, and an empty name means that the entry is left out of the page.
    const std::tuple<const char*, int, std::string> cases[] = {
        {"g", 0, HaidaoAttack::NAME()},
        {"a", 0, HaidaoUniteAttack::NAME()},
        {"c", 0, NebulaMine::NAME()},
        {"x", 0, NebulaAttack::NAME()},
        {"g", 3, Attack::NAME()},
        {"a", 3, UniteAttack::NAME()},
        {"c", 3, Mine::NAME()},
        {"z", 3, Colony::NAME()},
        {"y", 3, Transport::NAME()},
        {"h", 3, Recycle::NAME()},
        {"t", 3, Detect::NAME()},
        {"d", 3, Assault::NAME()},
        {"p", 3, Dispatch::NAME()},
        {"f", 3, UniteGuard::NAME()},
        {"m", 3, Tanxian::NAME()},
        {"y", 0, ""},
        {"x", 3, ""},
    };
    enter();
    listen(BattleProxy::GETEVENTCOMPLETED);
    for (const auto& [letter, x, name] : cases) {
        gateway.answer("getEventRaw",
                       Value::list({Value::record({{"Type", letter}, {"EndPlace", concat(x, ":1:1")}})}));
        Model::battleProxy()->doGetEvent(0, 1);
        settle();
        const auto& page = heard.back().body<PagedResult<BattleTransaction>>()->data;
        EXPECT_EQ(page.empty() ? "" : page[0]->getTypeName(), name) << letter << x;
    }
}

TEST_F(LocalRules, ATaskLineIsDoneUpToTheTaskReached)
{
    enter();
    const auto locale = make<Locale>();
    // The key holds the type before the underscore and the id after it, so Task.30_1 must not
    // count for type 3. Task 10 is added before task 2, yet the result is in numeric order.
    locale->addStrings({"Task.3_10", "c", "Task.3_2", "a", "Task.30_1", "other"});
    LocaleManager::setLocale(locale);
    listen(TaskProxy::GETTASKCOMPLETED);
    gateway.answer("GetUserTask", json("{'TASK': [{'TASK_ID': 5, 'TASK_STATUS': 0}]}"));
    Model::taskProxy()->getTask(3);
    settle();
    // Task 5 is the one reached: 2 before it becomes 400, 10 after it stays 0, and 5 itself gets
    // 300 from its TASK_STATUS 0, although no text names it.
    EXPECT_EQ(describe(heard.at(0).getBody()), "[(2 3 400) (5 3 300) (10 3 0)]");

    // Without a list the line is empty, not the tasks that the texts name.
    for (const char* answer : {"{}", "{'TASK': null}", "{'TASK': {'TASK_ID': 5}}"}) {
        gateway.answer("GetUserTask", json(answer));
        Model::taskProxy()->getTask(3);
        settle();
        EXPECT_EQ(describe(heard.back().getBody()), "[]") << answer;
    }
}

TEST_F(LocalRules, TheChatPollsWithItsCursorAndKeepsTheNewestThirtyLines)
{
    enter();
    listen(ChatProxy::GETMESSAGECOMPLETED);
    Value answer = Value::list().set("time", "T1");
    for (int number = 1; number <= 40; ++number)
        answer.push(Value::record({{"content", number}}));
    gateway.answer("GetMessage", answer);
    Loop::advance(20'000);
    // A request made by hand restarts the wait for the next poll: 29 seconds later there is still
    // none.
    Model::chatProxy()->getMessage(false, true, false);
    settle();
    gateway.takeCalls();

    gateway.answer("GetMessage", nullptr);
    Loop::advance(29'000);
    EXPECT_TRUE(gateway.takeCalls().empty());
    Loop::advance(31'000);
    // The second poll still carries T1 and the flags of the last request, so the null answer to
    // the first has not reset the cursor.
    EXPECT_EQ(Value::list(gateway.takeCalls().at(1).args), json("['Ann', 'T1', false, true, false]"));
    const auto& lines = *heard.back().body<std::vector<Ref<Chat>>>();
    EXPECT_EQ(line(lines.size(), lines.front()->getContent(), lines.back()->getContent()), "30 11 40");
}

TEST_F(LocalRules, OnlyAConfirmedPostHoldsBackTheNext)
{
    enter();
    listen(ChatProxy::INSERTFAILED);
    const auto post = [&](Value answer, Millis thenWait) {
        gateway.answer("InsertMessage", std::move(answer));
        // A tab counts as text, unlike the blanks that are dropped unsent.
        Model::chatProxy()->insertMessage(Chat::ZONGHE(), "\t");
        Loop::advance(thenWait);
        return takeLog();
    };
    EXPECT_EQ(post("muted", 0), "InsertMessage insertFailed");
    EXPECT_EQ(post(true, 4999), "InsertMessage GetMessage");
    // After 4999 ms the text is refused without a call. One more millisecond ends the wait, which
    // the refusal has not prolonged.
    EXPECT_EQ(post(true, 1), "insertFailed");
    EXPECT_EQ(heard.back().bodyText(), "您说话的速度太快了！");
    EXPECT_EQ(post(true, 10), "InsertMessage GetMessage");
}

TEST_F(LocalRules, TheDeviceRemembersTheServerAndTheNamesButNoCredential)
{
    LoginProxy* login = Model::loginProxy();
    EXPECT_EQ(login->getLoginServer(), std::nullopt);
    login->setLoginServer(ServerEntry::fromValue(json("{'id': 3, 'name': 'Vega', 'url': 'u', 'load': 'high'}")));
    EXPECT_EQ(line(login->getLoginServer()), "(3 Vega u n n)");
    EXPECT_EQ(LocalSo("test.app").getData("loginServer")["load"], "high");

    listen("loginFailed");
    // bo succeeds twice and al once, which lists bo first although al came earlier. The answers
    // for cy hold no usable userid, so cy must not be remembered.
    const std::pair<const char*, const char*> attempts[] = {
        {"al", "{'userid': 1}"}, {"bo", "{'userid': 2}"},  {"bo", "{'userid': 2}"},    {"cy", "false"},
        {"cy", "'closed'"},      {"cy", "{'userid': ''}"}, {"cy", "{'userid': false}"}};
    for (const auto& [name, answer] : attempts) {
        gateway.answer("userLogin_new", json(answer));
        login->login(name, "secret", false);
        settle();
    }
    EXPECT_EQ(line(heard.at(0).bodyText(), heard.at(1).bodyText(), heard.at(2).bodyText()),
              "用户名或密码错误，请重试 获取用户帐号失败，请重试 获取用户帐号失败，请重试");
    EXPECT_EQ(line(login->getLoginAccount()), "[(bo 2) (al 1)]");
    login->deleteAccount("bo");
    // The whole stored record is compared, so a password or userid written along with it would
    // fail here.
    EXPECT_EQ(LocalSo("test.app").getData("account"), json("{'al': {'loginName': 'al', 'times': 1}}"));
}

} // namespace
} // namespace quarn::test
