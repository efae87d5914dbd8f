/*
 * Runs the table of remote operations against a fake gateway and checks which calls follow, which
 * notification comes back and what it carries. A test sets an answer or a fault, starts the
 * operation, settles the loop and compares the log and the heard notifications with the table row.
 * The rows share one fixture within a test, so the state is reset before each of them. The last
 * test also damages answers level by level, and does the same to login and refresh, which it
 * starts through ProxyUtils.
 */
#include "Operations.h"

#include "Describe.h"
#include "ProxyFixture.h"
#include "runtime/core/Numbers.h"

namespace quarn::test {
namespace {

/// Turns each record with the member "[]" into a list with the other members beside it.
Value withMixedLists(const Value& value)
{
    // Scalars end the recursion. A record {"[]": [1, 2], "n": 3} becomes a list of 1 and 2 that
    // also has the member n = 3.
    if (!value.isList() && !value.isRecord())
        return value;
    Value::Items items = value.has("[]") ? value["[]"].items() : value.items();
    std::ranges::transform(items, items.begin(), withMixedLists);
    Value::Members members;
    for (const auto& [name, member] : value.members()) {
        if (name != "[]")
            members.emplace_back(name, withMixedLists(member));
    }
    return value.isList() || value.has("[]") ? Value::list(items, members) : Value::record(members);
}

/// The value with everything that lies `depth` levels down replaced.
Value spoiled(const Value& value, int depth, const Value& junk)
{
    // For {"a": [1]}, depth 1 replaces the list, depth 2 replaces the 1, and depth 3 changes
    // nothing because a scalar met earlier is returned as it is. The junk test relies on that
    // unchanged result to end its loop.
    if (depth == 0)
        return junk;
    Value::Items items = value.items();
    Value::Members members = value.members();
    for (Value& item : items)
        item = spoiled(item, depth - 1, junk);
    for (auto& member : members)
        member.second = spoiled(member.second, depth - 1, junk);
    return value.isList() ? Value::list(items, members) : value.isRecord() ? Value::record(members) : value;
}

std::string successOf(const Operation& operation)
{
    return operation.success.starts_with('^') ? operation.success.substr(1)
                                              : "com.vorn.quarn.model." + operation.success;
}

std::string failureOf(const Operation& operation)
{
    // "BattleProxy.doBattleSuccess" thus gives "com.vorn.quarn.model.BattleProxy.doBattleFailed".
    const std::string name = replaceAll(replaceAll(successOf(operation), "Success", "Failed"), "Completed", "Failed");
    // The failure of buyMoon is expected under a name with an extra "e", so the general
    // replacement alone would not match it.
    return replaceAll(name, "buyMoon", "buyMoone");
}

class Operations : public ProxyFixture {
protected:
    /// Puts the commander, the legion and the reloads back as they were at the start.
    void reset()
    {
        gateway.answer("GetMessage", nullptr);
        gateway.answer("getUserItem", Value::list());
        gateway.answer("sendLeagueApply", true);
        Loop::advance(ChatProxy::POST_GAP);
        Model::legionProxy()->applyLegion(make<Legion>(7, "Lions", 5));
        ProxyUtils::getPlayer()->setLegionDuty(0);
        enter();
    }

    /// Runs the operation, and gives the calls after its own, with "!" for each of its two notifications.
    std::string run(const Operation& operation)
    {
        // Notifications from an earlier run must not count towards this one, since callers check
        // the size of this list.
        heard.clear();
        std::vector<std::string> log;
        const NotificationHandler keep = [&](const Notification& notification) {
            heard.push_back(notification);
            // Calls logged before the notification go in front of its "!", and those after it are
            // added once the loop has settled. With none before and "b" after, the joined text " !
            // b" is trimmed to "! b".
            log.push_back(takeLog() + " !");
        };
        for (const std::string& name : {successOf(operation), failureOf(operation)})
            Sender::getInstance().addNotification(name, keep);
        operation.start();
        // Drops what was logged during the start, so that the operation's own call stays out of
        // the sequel.
        takeLog();
        settle();
        // The handler refers to the local log, so it must be unregistered before this method
        // returns.
        for (const std::string& name : {successOf(operation), failureOf(operation)})
            Sender::getInstance().removeNotification(name, keep);
        log.push_back(takeLog());
        return std::string(trimWhitespace(join(log, " ")));
    }

    void expectFailure(const Operation& operation, const Value& body)
    {
        // Guards the access to the first element. A failed assertion leaves only this helper, and
        // the calling test goes on.
        ASSERT_EQ(heard.size(), 1) << body;
        EXPECT_EQ(heard[0].getName(), failureOf(operation)) << body;
        EXPECT_EQ(heard[0].getBody().valueOr(Value()), body);
    }
};

TEST_F(Operations, EachMakesItsCallReloadsAndAnnouncesWhatItRead)
{
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.method + ' ' + operation.args);
        reset();
        gateway.answer(operation.method, withMixedLists(json(operation.answer)));
        EXPECT_EQ(run(operation), operation.sequel);

        const std::vector<FakeGateway::Call> calls = gateway.takeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].method, "nebrath." + operation.method);
        EXPECT_EQ(Value::list(calls[0].args), json(operation.args));

        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(heard[0].getName(), successOf(operation));
        std::string result = describe(heard[0].getBody()) + (operation.state ? " / " + operation.state() : "");
        // With "abc..." expected, the first three characters are kept, so "abcdef" becomes
        // "abc..." and matches.
        if (operation.result.ends_with("..."))
            result = result.substr(0, operation.result.size() - 3) + "...";
        EXPECT_EQ(result, operation.result);
    }
}

TEST_F(Operations, ARefusalOrAFaultIsPassedOnAndChangesNothing)
{
    // For these two a refusal is expected to bring the same sequel as a success, while a fault
    // still gives just "!".
    const std::set<std::string> reloadFirst = {"BattleProxy.doBattleSuccess", "FleetProxy.qianghuaSuccess"};
    const Value fault = json("{'description': 'down'}");
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.method + ' ' + operation.args);
        reset();
        gateway.fault(operation.method, fault);
        EXPECT_EQ(run(operation), "!");
        expectFailure(operation, fault);

        const std::string before = operation.state ? operation.state() : "";
        const Value refusals = json(operation.refusals);
        // The refusals follow one another without a reset, so a change made by any of them can
        // still show in the state compared after the loop.
        for (const Value& refusal : refusals.items()) {
            gateway.answer(operation.method, refusal);
            EXPECT_EQ(run(operation), reloadFirst.contains(operation.success) ? operation.sequel : "!");
            expectFailure(operation, refusal);
        }
        EXPECT_EQ(operation.state ? operation.state() : "", before);
    }
}

TEST_F(Operations, JunkAtAnyDepthOfAnAnswerEndsInExactlyOneNotification)
{
    for (const Operation& operation : operations()) {
        const Value answer = withMixedLists(json(operation.answer));
        // A scalar has nothing below its top level to replace.
        if (!answer.isList() && !answer.isRecord())
            continue;
        reset();
        // Starts below the top, so the answer itself keeps its kind. The loop ends at the first
        // depth where putting in nulls makes no difference.
        for (int depth = 1; spoiled(answer, depth, {}) != answer; ++depth) {
            // Covers null, malformed text, a finite number too large for any 64-bit integer, an
            // infinity and a list where something else may be expected.
            for (const Value& junk : {Value(), Value("(#@/:"), Value(1e300), Value(-Infinity), Value::list({-1})}) {
                gateway.answer(operation.method, spoiled(answer, depth, junk));
                run(operation);
                EXPECT_EQ(heard.size(), 1) << operation.method << " with " << junk << " at depth " << depth;
            }
        }
    }

    listen(LoginProxy::DOLOGINCOMPLETED);
    listen(LoginProxy::GETREFRESHCOMPLETED);
    for (const Value& junk : {Value(), Value("x"), Value(1e300), Value(-Infinity), Value::list({-1})}) {
        // The refresh answer is spoiled one level higher than the login snapshot, so these depths
        // mean 1 and 2 for it.
        for (int depth = 2; depth <= 3; ++depth) {
            Value answer = spoiled(snapshot(), depth, junk);
            // Puts the stars and the StarXYZ text back after the spoiling, so the junk reaches
            // everything else at that depth but not these.
            answer.set("stars", snapshot()["stars"]).set("star", Value(answer["star"]).set("StarXYZ", "4:5:6"));
            gateway.answer("DoLogin", answer);
            gateway.answer("getRefresh", spoiled(refresh(), depth - 1, junk));
            heard.clear();
            ProxyUtils::doLogin();
            ProxyUtils::getRefresh();
            settle();
            EXPECT_EQ(heard.size(), 2) << junk << " at depth " << depth;
        }
    }
}

} // namespace
} // namespace quarn::test
