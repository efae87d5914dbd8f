/*
 * Follows each road from roads() at two window widths, passes the screen it ends on to
 * expectFinished, and notes that screen for a last check against the views of screenRoutes(). The
 * visits share one game, so the test has to get back to the main screen before the next road
 * starts. The check for screens never met comes last because it reads what all the visits have
 * gathered.
 */
#include "game/ScreenRoutes.h"
#include "game/model/core/Constants.h"
#include "game/model/core/Task.h"
#include "play/GameTest.h"
#include "play/Roads.h"
#include "play/Tour.h"

namespace quarn::test {
namespace {

/// The parameter is the window's width.
class Gallery : public testing::WithParamInterface<int>, public GameTest {
protected:
    Gallery()
        : GameTest(GetParam())
    {}

    void visit(const Road& road)
    {
        SCOPED_TRACE(road.name);
        EXPECT_NO_THROW(m_tour.follow(road.steps));
        wait(500);
        EXPECT_FALSE(isBusy());
        EXPECT_TRUE(message().empty() || road.name == "Logout") << message();
        expectFinished(concat(GetParam(), '-', road.name));
        if (const DisplayObject* screen = topScreen())
            m_seen.emplace(screen, screen->symbolName());
    }

    void expectEveryScreenSeen() const
    {
        std::multiset<std::string> unseen;
        for (const ScreenRoute& route : screenRoutes())
            unseen.insert(route.screen()->getViewComponent()->symbolName());
        // Extracting by key takes a single entry out of the multiset, so two routes whose views
        // share a symbol need two different screens in m_seen. Removing all equal symbols would
        // let one visit vouch for both.
        for (const auto& [screen, symbol] : m_seen)
            unseen.extract(symbol);
        EXPECT_THAT(unseen, testing::IsEmpty()) << "these screens need a road";
    }

private:
    Tour m_tour{*this};
    std::map<const DisplayObject*, std::string> m_seen;
};

TEST_P(Gallery, EveryScreenIsReachedAndLooksFinished)
{
    enterGame();
    for (const Road& road : roads()) {
        visit(road);
        ASSERT_TRUE(findWayToMainScreen()) << road.name;
    }
    // No tap opens this one.
    send(Constants::DO_TASKDETAIL, make<Task>(35, Task::TYPE_NEW));
    visit({"TaskDetail", "Task_DetailMC/nameTxt"});
    ASSERT_TRUE(findWayToMainScreen());

    gateway.answer("loginService.user", "new");
    visit({"Login-new-commander", "@Login; startBtn"});
    expectEveryScreenSeen();
}

INSTANTIATE_TEST_SUITE_P(Width, Gallery, testing::Values(640, 1280), testing::PrintToStringParamName());

} // namespace
} // namespace quarn::test
