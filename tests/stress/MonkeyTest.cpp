#include "play/GameTest.h"
#include "runtime/core/Error.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "stress/Effort.h"

#include <random>

namespace quarn::test {
namespace {

/// Plays at random. The parameter is the seed; odd seeds play a newcomer.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
protected:
    void act()
    {
        const int roll = below(1000);
        if (Stage::instance().focus() && roll < 500)
            typeSomething();
        else if (roll < 780)
            press(aim());
        else if (roll < 900)
            dragAbout();
        else if (roll < 945)
            Input::keyDown(static_cast<Key>(below(3) > 0 ? 0 : below(static_cast<int>(Key::Paste) + 1)));
        else if (roll < 955)
            Input::setActive(below(3) > 0);
        else if (roll < 985)
            Loop::runAt(Loop::now() + below(1 << below(24))); // from a hiccup to a machine that slept for two hours
        else
            wait(below(3000));

        // Often the next input comes before the answer, or the repaint, that the last one asked for.
        if (below(4) > 0)
            wait(below(120));
        if (below(8) == 0)
            host().render();
    }

private:
    int below(int limit) { return static_cast<int>(m_dice() % limit); }
    Point anywhere() { return {static_cast<double>(below(640)), static_cast<double>(below(960))}; }

    /// One of the controls in reach, however small each is.
    Point aim()
    {
        std::vector<std::pair<const DisplayObject*, Point>> controls;
        for (int probe = 0; probe < 60; ++probe) {
            const Point point = anywhere();
            const DisplayObject* target = Stage::instance().targetAt(point);
            if (std::ranges::none_of(controls, [&](const auto& known) { return known.first == target; }))
                controls.emplace_back(target, point);
        }
        return controls[below(static_cast<int>(controls.size()))].second;
    }

    static void press(Point point)
    {
        Input::pointerDown(point);
        Input::pointerUp(point);
    }

    /// Sometimes the finger stays down, so that screens open and close under it.
    void dragAbout()
    {
        Input::pointerDown(anywhere());
        for (int moves = below(5); moves > 0; --moves)
            Input::pointerMove({anywhere().x - 20, anywhere().y + 20});
        if (below(10) > 0)
            Input::pointerUp(Input::pointer());
    }

    void typeSomething()
    {
        static const char* const texts[]{"1", "0",       "7",  "100",       "99999999999999999999",  "北辰",
                                         " ", "VETERAN", "😀", "[1:100:6]", "<a href='event:x'>&\"", "\xFF"};
        if (below(2) == 0)
            Input::keyDown(Key::SelectAll);
        if (below(8) == 0)
            Input::composition("xing", below(9));
        Input::textInput(texts[below(std::size(texts))]);
        if (below(6) == 0)
            Input::keyDown(Key::Enter);
    }

    std::mt19937 m_dice{static_cast<unsigned>(GetParam())};
};

TEST_P(Monkey, NothingBreaksAndThereIsAlwaysAWayBack)
{
    enterGame(GetParam() % 2 ? Start::Newcomer : Start::Veteran);
    const int steps = effort(1000, 25'000);
    for (int step = 1; step <= steps; ++step) {
        act();
        if (step % 500 == 0) {
            Input::pointerUp({-1, -1});
            Input::setActive(true);
            ASSERT_TRUE(findWayToMainScreen()) << "after step " << step << ":\n" << text("");
            calls();
            gateway.takeCalls();
        }
        ASSERT_EQ(takeFaultCount(), 0) << "at step " << step << ":\n" << text("");
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(0, 8));

} // namespace
} // namespace quarn::test
