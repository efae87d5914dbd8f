/*
 * Follows a tutorial task through its panel: the text is typed out, the task is offered, accepted,
 * done and rewarded, and the pointer takes over where the panel closes. loadTask() sets the state
 * the server reports and loads it, while the gateway decides how the next accept, reward or list
 * call ends. Several tests are about timing, such as an answer that is lost, one that comes after
 * logout, or a second load in the same state. The last test drives the typewriter alone by
 * advancing the loop.
 */
#include "game/view/task/Typewriter.h"
#include "play/TutorialTest.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using TaskNewTest = TutorialTest;

TEST_F(TaskNewTest, TypesATaskOutThenOffersIt)
{
    enterGame();
    loadTask(34, Offered);
    // Decodes the text first, so that characters are counted and not the several bytes each
    // Chinese character takes in UTF-8.
    const auto typed = [&] { return decodeUtf8(text("Guide_MC/descTxt")).size(); };
    const std::size_t before = typed();
    wait(250);
    // One character appears every 50 ms, so 250 ms add exactly five. The button to go on is held
    // back until the text is complete.
    EXPECT_EQ(typed(), before + 5);
    EXPECT_FALSE(has("Guide_MC/nextBtn"));
    wait(5000);
    EXPECT_TRUE(has("Guide_MC/nextBtn"));

    tap("Guide_MC/closeBtn");
    load();
    // A load that finds the task still offered does not reopen a panel the player has closed. The
    // blinking mark stands in for it until the task button is tapped.
    EXPECT_TRUE(has("taskAni") && !hasPanel());
    expectFinished("task-blink");
    tap("taskBtn");
    EXPECT_TRUE(hasPanel() && !has("taskAni"));

    // A text as the answer is a refusal and is shown as it is. The waiting animation must be gone
    // afterwards, because the same button is used to try again.
    gateway.answer("AcceptTask", "请稍后再试");
    pressNext();
    EXPECT_EQ(confirm(), "请稍后再试");
    EXPECT_FALSE(has("Guide_MC/ani"));
    gateway.answer("AcceptTask", true);
    calls();
    tap("Guide_MC/nextBtn");
    EXPECT_THAT(commands(), ElementsAre(call("TaskService.AcceptTask", Commander, 34, 0)));
    EXPECT_FALSE(hasPanel());
    EXPECT_EQ(pointer(), "build0");

    loadTask(34, Accepted);
    EXPECT_EQ(pointer(), "build0") << "a load leaves the guider running";
    tap("taskBtn");
    EXPECT_EQ(pointer(), "") << "a showing ends it";
}

TEST_F(TaskNewTest, AnAcceptThatWasCarriedOutIsNotOfferedAgain)
{
    enterGame();
    loadTask(34, Offered);
    // The accept reached the server but its answer was lost. The next load reports the task as
    // accepted, so the button must send nothing more and only start the pointer.
    gateway.disconnect("AcceptTask", "timeout");
    pressNext();
    confirm();
    loadTask(34, Accepted);
    calls();
    tap("Guide_MC/nextBtn");
    EXPECT_THAT(commands(), testing::IsEmpty());
    EXPECT_EQ(pointer(), "build0");
}

TEST_F(TaskNewTest, ClosesScreensWhenATaskBecomesDoneAndNotAgain)
{
    enterGame();
    guide(34);
    // Opens a screen for the change to Done to close.
    tap("chargeBtn");
    loadTask(34, Done);
    EXPECT_TRUE(isOnMainScreen());
    EXPECT_EQ(as<MovieClip>(&find("Guide_MC/icon"))->currentFrame(), 2);

    tap("Guide_MC/closeBtn");
    tap("chargeBtn");
    // The task was already done before this load, so nothing has changed and the screen the player
    // opened stays.
    load();
    EXPECT_TRUE(has("Recharge_MC"));

    // This is not the end of a chain, so no pointer follows.
    gateway.answer("GetReward", true);
    // Set before the reward is claimed, so that the load after the claim finds no further task.
    setTask(-1, Rewarded);
    calls();
    pressNext();
    // GetReward takes the type first and the task second, 0 and 34, while AcceptTask takes them
    // the other way round.
    EXPECT_THAT(commands(), ElementsAre(call("TaskService.GetReward", Commander, 0, 34)));
    key(Key::Back);
    EXPECT_FALSE(hasPanel() || has("taskBtn") || has("spot"));
}

TEST_F(TaskNewTest, TicksAChecklistOffAndFollowsItsLinks)
{
    enterGame(Start::Newcomer);
    loadTask(40, Accepted);
    skipTyping();
    EXPECT_FALSE(has("Guide_MC/nextBtn"));
    // Three upgrades bring the metal store from level 1 to 4. The link opens the store's detail
    // screen and puts the panel away, and the panel is back with its text once the order is
    // placed.
    for (int level = 2; level <= 4; ++level) {
        tapWords("Guide_MC/descTxt", "点击前往");
        EXPECT_FALSE(hasPanel());
        EXPECT_EQ(text("Build_DetailMC/nameTxt"), "金属仓库");
        tap("updateBtn");
        wait(15'000);
    }
    // The metal line is done and has lost its link, so the same words now lead to the crystal
    // store. Its order is left running, which gives one line in each of the three states.
    tapWords("Guide_MC/descTxt", "点击前往");
    tap("updateBtn");
    EXPECT_THAT(text("Guide_MC/descTxt"),
                HasSubstr("金属仓库 4级 [已完成]\n晶体仓库 4级 [建造中]\n核能仓库 4级 →[点击前往]"));
    expectFinished("task-checklist");

    for (const int id : {43, 44}) {
        loadTask(id, Accepted);
        skipTyping();
        expectFinished(concat("task-", id));
        tapWords("Guide_MC/descTxt", "点击前往");
        EXPECT_TRUE(has("Map_MC")) << id;
        key(Key::Back);
    }
}

TEST_F(TaskNewTest, LogoutTakesThePanelAwayAndLateAnswersLeaveItThere)
{
    enterGame();
    loadTask(34, Offered);
    gateway.silence("AcceptTask");
    pressNext();
    logOut();
    EXPECT_FALSE(hasPanel());
    // Asserts that a call was still waiting. Its success belongs to the session that ended, so it
    // must not start a pointer after the new login.
    ASSERT_TRUE(gateway.answerLate(true));
    logIn();
    EXPECT_EQ(pointer(), "");
    EXPECT_THAT(text("Guide_MC/descTxt"), StartsWith("有了物资"));
    EXPECT_FALSE(has("Guide_MC/nextBtn")) << "it is typed afresh";

    gateway.silence("GetUserTask");
    tap("taskBtn");
    EXPECT_TRUE(has("Guide_MC/ani"));
    logOut();
    // The late answer offers a task just as a real list would, yet no panel may open while nobody
    // is logged in.
    const Value row = Value::record({{"TASK_ID", 34}, {"TASK_STATUS", int{Offered}}});
    ASSERT_TRUE(gateway.answerLate(Value::record({{"TASK_TYPE", 0}, {"TASK", Value::list({row})}})));
    EXPECT_FALSE(hasPanel());
}

TEST_F(TaskNewTest, TheDailyPointerOutlivesALogout)
{
    enterGame();
    loadTask(42, Done);
    loadTask(-1, Rewarded);
    // Pages the menu away from its first page, so the pointer has to start with "left" after the
    // login before it can mark "menu".
    tap("menuPanel/nextBtn");
    logOut();
    logIn();
    EXPECT_EQ(pointer(), "left");
    EXPECT_EQ(follow(), "menu");
    follow();
    key(Key::Back);
    EXPECT_EQ(pointer(), "");
}

TEST(Typewriter, EndsWhateverTheText)
{
    const Ref<TextField> field = make<TextField>();
    int completions = 0;
    const Ref<Typewriter> typewriter = make<Typewriter>(field, [&] { ++completions; });

    // Nothing to type completes at once, without waiting for a tick.
    typewriter->type(Markup());
    EXPECT_EQ(completions, 1);
    // The text ends inside a tag. Tags take no time and the unfinished one is dropped, so there
    // are two characters to type: the first is there after 50 ms and the end is reached within
    // 200.
    typewriter->type(Markup::trusted("<b>甲</b>乙<font color"));
    Loop::advance(50);
    EXPECT_EQ(field->text(), "甲");
    Loop::advance(150);
    EXPECT_EQ(completions, 2);
    // Completing a text that has already ended must not report the end a second time.
    typewriter->complete();
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace quarn::test
