#include "play/GameTest.h"
#include "stress/Effort.h"

// The sanitizer's own count, which unlike the process's size leaves out what it holds back to catch late uses.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace quarn::test {
namespace {

struct LongRun : GameTest {
    /// In full, a fiftieth of a day: a look at every menu entry, an order, idling, and a new login.
    void playRound()
    {
        for (const char* entry :
             {"星系图", "星云", "军团", "市场", "每日", "考古", "礼包", "排名", "兑换", "成就", "位标", "好友"}) {
            openMenu(entry);
            host().render();
            ASSERT_TRUE(findWayToMainScreen()) << entry;
        }
        for (const char* button : {"mailBtn", "eventBtn", "reportBtn", "chatBtn", "starBtn", "playerBtn"}) {
            tap(button);
            host().render();
            ASSERT_TRUE(findWayToMainScreen()) << button;
        }
        openFacility(3, "火箭发射台");
        tap("buildBtn");
        ASSERT_TRUE(findWayToMainScreen());
        wait(effort(130'000, 24 * 3'600'000 / 50));

        ASSERT_TRUE(findWayToMainScreen()); // a new day opens the gifts
        tap("pauseBtn");
        confirm();
        ASSERT_TRUE(findWayToMainScreen());
        calls();
        gateway.takeCalls();
    }
};

TEST_F(LongRun, ObjectsAndMemoryStayLevelOverManyLogins)
{
    enterGame();
    playRound();
    const std::size_t objects = Object::liveCount();
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
    for (int round = 1; round < effort(4, 50) && !HasFatalFailure(); ++round)
        playRound();

    // The world goes on meanwhile: mail and reports come in, up to a page of them, and the caches hold other things.
    RecordProperty("objects", concat(objects, " -> ", Object::liveCount()));
    RecordProperty("bytes", concat(bytes, " -> ", __sanitizer_get_current_allocated_bytes()));
    EXPECT_LT(Object::liveCount(), objects + objects / 50);
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), bytes + (4 << 20));
}

} // namespace
} // namespace quarn::test
