/*
 * Checks the order, timeouts, retries and stopping of the remoting queue. A fake gateway stands in
 * for the server and stays silent on calls it has no answer for, which lets a test answer late or
 * let them time out. Time moves by `Loop::advance`, so the 15-second timeouts cost no real
 * waiting. Outcomes gather in `ends` as "method=result" or "method!fault", in the order in which
 * the callbacks ran.
 */
#include "framework/amf/AMFService.h"

#include "runtime/core/Strings.h"
#include "runtime/time/Loop.h"
#include "support/FakeGateway.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RemotingQueue : public testing::Test {
protected:
    // The setting is static and one test raises it to 3, so each test starts by putting it back.
    RemotingQueue() { AMFService::RETRYTIMES = 0; }

    void load(const char* method, AMFService& queue = AMFService::getInstance())
    {
        queue.load(
            method, [=, this](const Value& result) { ends.push_back(concat(method, '=', result.text())); },
            [=, this](const Value& fault) { ends.push_back(concat(method, '!', fault.text())); });
    }

    test::FakeGateway gateway{test::FakeGateway::Unscripted::Silence};
    AMFService& queue = AMFService::getInstance();
    std::vector<std::string> ends;
};

TEST_F(RemotingQueue, SendsOneCallAtATimeInOrderWhateverBecomesOfThem)
{
    gateway.fault("fault", "no");
    gateway.disconnect("lost", "gone");
    gateway.answer("nested", 2);
    gateway.answer("throws", 0);
    gateway.answer("bare", 0);
    queue.setGateway("http://first/");
    // "nested" is loaded from inside this callback, when the other calls are already waiting, and
    // so has to come last.
    queue.load("slow", [&] { load("nested"); }, {});
    queue.load("throws", [] { throw Error("expected by the test"); }, {});
    queue.load("bare", {}, {});
    load("fault");
    load("lost");
    load("silent");
    queue.setGateway("http://second/");
    Loop::advance(1000);
    // Six calls are loaded, but just "slow" has gone out, to the gateway that was set at the time.
    EXPECT_THAT(gateway.takeCalls(), ElementsAre(testing::Field(&test::FakeGateway::Call::url, "http://first/")));

    gateway.answerLate(1);
    // Long enough for "silent" to use up its single attempt, after which "nested" is sent and
    // answered.
    Loop::advance(15'000);
    EXPECT_THAT(ends, ElementsAre("fault!no", "lost!gone", "silent!网络连接超时，请重试！", "nested=2"));
    EXPECT_EQ(gateway.takeCalls().at(0).url, "http://second/");
    EXPECT_EQ(takeFaultCount(), 1);
    EXPECT_FALSE(gateway.answerLate(3)) << "the attempt that timed out must be abandoned";
}

TEST_F(RemotingQueue, EveryAttemptGetsItsFullTimeAlsoBesideAnotherQueue)
{
    AMFService::RETRYTIMES = 3;
    const auto other = make<AMFService>();
    load("other", *other);
    Loop::advance(10'000);
    load("mine");
    // Four attempts of 15 s make 60 s. "other" began at 0 and is over at 60 s; "mine" began at 10
    // s, and at 69.999 s its last attempt has 1 ms left. That makes eight calls in all.
    Loop::advance(4 * 15'000 - 1);
    EXPECT_THAT(ends, ElementsAre(testing::StartsWith("other!")));
    EXPECT_EQ(gateway.takeCalls().size(), 8);

    gateway.answerLate(1);
    gateway.fault("refused", "no");
    load("refused");
    Loop::advance(60'000);
    EXPECT_THAT(ends, ElementsAre(testing::_, "mine=1", "refused!no"));
    EXPECT_THAT(gateway.takeMethods(), ElementsAre("refused")) << "a fault is an answer, and is not repeated";
}

TEST_F(RemotingQueue, StopDropsOrPutsBackTheCallAndStartsNothing)
{
    load("dropped");
    load("kept");
    queue.stop();
    Loop::advance(60'000);
    EXPECT_THAT(gateway.takeMethods(), ElementsAre("dropped"));

    load("third");
    // "kept" is in flight here and goes back to the front, so it is sent again ahead of "third".
    queue.stop(false);
    load("fourth");
    // Each answer lets the next call go out, so the numbers show the order of sending. The loop
    // ends when no call is left to answer.
    for (int answer = 1; gateway.answerLate(answer); ++answer) {
    }
    EXPECT_THAT(ends, ElementsAre("kept=1", "third=2", "fourth=3"));
}

TEST_F(RemotingQueue, ACallbackMayStopTheQueueAndLoadAgain)
{
    const auto restart = [&] {
        queue.stop(false);
        load("next");
    };
    queue.load("first", restart, restart);
    // "first" times out and its fault callback restarts the queue. As it is already finished,
    // `stop(false)` must not put it back.
    Loop::advance(15'000);
    EXPECT_THAT(gateway.takeMethods(), ElementsAre("first", "next"));
    EXPECT_THAT(ends, IsEmpty());
    gateway.answerLate(1);
    Loop::advance(60'000);
    EXPECT_THAT(ends, ElementsAre("next=1"));
}

} // namespace
} // namespace quarn
