#include "game/model/core/Task.h"
#include "play/TutorialTest.h"
#include "sandbox/rules/TaskTables.h"

namespace quarn::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// Plays a chain against the sandbox by doing only what the screen tells a player, and looks at every frame of every
/// pointer that it meets. The parameter is the window's width.
class ChainsTest : public testing::WithParamInterface<int>, public TutorialTest {
protected:
    ChainsTest()
        : TutorialTest(GetParam())
    {}

    void playChain(sandbox::Tutorial chain, int first, int last)
    {
        settings.tutorial = chain;
        enterGame(Start::Newcomer);
        for (int id = first; id <= last; ++id)
            ASSERT_NO_FATAL_FAILURE(playTask(id)) << "task " << id;

        EXPECT_FALSE(hasPanel() || has("taskBtn"));
        ASSERT_TRUE(has("Guide_MainMC/spot"));
        expectFinished(concat(GetParam(), "-pointer-daily-", last)); // one for each chain
        follow();
        EXPECT_TRUE(has("Daily_MC"));
        tap("Daily_MC/closeBtn");
        EXPECT_EQ(pointer(), "");
    }

    int speedUps = 0;

private:
    /// The longest that a task may keep the player waiting, and a beat of the client's countdown.
    static constexpr Millis Patience = 32'000;

    /// The panel tells of a task done by its reward and its second picture.
    bool isDone() const { return hasPanel() && tree("Guide_MC/icon")["frame"] == 2; }

    /// The first slot that the map shows without a planet.
    std::string emptySlot() const
    {
        for (int slot = 0; slot < 8; ++slot) {
            if (std::string cell = concat("Map_CellMC[", slot, ']'); tree(cell + "/stars")["frame"] == 1)
                return cell;
        }
        ADD_FAILURE() << "the map shows no empty slot";
        return "Map_CellMC";
    }

    void playTask(int id)
    {
        ASSERT_TRUE(hasPanel());
        ASSERT_EQ(text("Guide_MC/nameTxt"), make<Task>(id, Task::TYPE_NEW)->getName());
        m_task = id;
        readPanel(concat("task-", id));
        tap("Guide_MC/nextBtn");

        Millis waited = 0;
        for (int step = 0; !isDone(); ++step) {
            ASSERT_LT(step, 200);
            ASSERT_EQ(message(), "");
            if (has("spot")) {
                ASSERT_NO_FATAL_FAILURE(followPointer());
                waited = 0;
            } else if (id >= 39 && !hasPanel()) {
                tap("taskBtn");
            } else if (hasPanel() && text("Guide_MC/descTxt").find("点击前往") != std::string::npos) {
                followLink(id);
                waited = 0;
            } else {
                wait(1000);
                ASSERT_LE(waited += 1000, Patience) << text("");
            }
        }

        ASSERT_TRUE(isOnMainScreen() && !isBusy() && message().empty() && pointer().empty());
        readPanel(concat("task-", id, "-done"));
        EXPECT_THAT(text("Guide_MC/descTxt"), EndsWith(sandbox::tutorialTasks().at(id).reward.text()));
        tap("Guide_MC/nextBtn");
    }

    void readPanel(const std::string& name)
    {
        skipTyping();
        expectFinished(concat(GetParam(), '-', name));
    }

    void followPointer()
    {
        // A frame lies over other figures in each task.
        const std::string label = pointer();
        if (const std::string name = concat(find("spot").parent()->symbolName(), '-', label, '-', m_task);
            m_seen.insert(name).second)
            expectFinished(concat(GetParam(), '-', name));
        const std::string next = follow();
        if (label == "lijin") {
            EXPECT_THAT(confirm(), HasSubstr("星核"));
            ++speedUps;
        } else if (label != "left" && label != "right") {
            ASSERT_NE(next, label) << "the pointer misses its control";
        }
    }

    void followLink(int id)
    {
        tapWords("Guide_MC/descTxt", "点击前往");
        if (id != 42)
            return tap("Build_DetailMC/updateBtn");
        wait(300);
        for (const std::string& control :
             {emptySlot(), std::string("=殖民"), std::string("=全部出动"), std::string("=出征")})
            tap(control);
    }

    int m_task = -1;
    std::set<std::string> m_seen;
};

TEST_P(ChainsTest, TheShortChainLeadsANewCommanderToTheDailyTasks)
{
    playChain(sandbox::Tutorial::Short, 33, 42);
    EXPECT_EQ(speedUps, 0);
}

TEST_P(ChainsTest, TheLongChainLeadsANewCommanderToTheDailyTasks)
{
    playChain(sandbox::Tutorial::Long, 0, 31);
    EXPECT_EQ(speedUps, 21);
}

TEST_P(ChainsTest, AVeteranHasNoTutorial)
{
    settings.tutorial = sandbox::Tutorial::Short;
    enterGame(Start::Veteran);
    EXPECT_FALSE(hasPanel() || has("taskBtn") || has("spot"));
}

INSTANTIATE_TEST_SUITE_P(Width, ChainsTest, testing::Values(640, 1280), testing::PrintToStringParamName());

} // namespace
} // namespace quarn::test
