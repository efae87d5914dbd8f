/*
 * Checks the small helpers for text, numbers, class names and display trees, then the debug
 * overlay and the stage scale. Most tests list inputs at the edge of a rule beside the expected
 * result. Those that involve time run on the simulated Loop.
 */
#include "framework/App.h"
#include "framework/WidgetFixture.h"
#include "framework/utils/CommUtils.h"
#include "framework/utils/Debug.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/MathUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/Numbers.h"

namespace quarn::test {

namespace {

TEST(CommUtils, FormatsDurations)
{
    // Fractions are cut, not rounded, so 59.9 stays below the minute. Hours may grow past two
    // digits, and a negative or non-finite time gives dashes.
    const std::pair<double, const char*> cases[] = {{3725, "01:02:05"},    {59.9, "00:00:59"}, {35999.9, "09:59:59"},
                                                    {360000, "100:00:00"}, {-1, "--:--:--"},   {NaN, "--:--:--"},
                                                    {Infinity, "--:--:--"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(CommUtils::formatTime(time), text);
}

TEST(CommUtils, ACallQueuedByAPassWaitsForTheNext)
{
    std::vector<Millis> times;
    const Callback<> record = [&] { times.push_back(Loop::now()); };
    // The outer call runs in the pass at 20 and queues the record for 40. The call queued at 15
    // still joins the pass at 20.
    CommUtils::executeAtNextFrame([&] { CommUtils::executeAtNextFrame(record); });
    Loop::advance(15);
    CommUtils::executeAtNextFrame(record);
    Loop::advance(100);
    EXPECT_THAT(times, ElementsAre(20, 40));
}

TEST(StringUtils, OnlySpacesAreBlank)
{
    EXPECT_EQ(StringUtils::trim("  \ta b\n "), "\ta b\n");
    EXPECT_EQ(StringUtils::trim("   "), "");
    // A value that is not text counts as empty, even the number 5.
    EXPECT_TRUE(StringUtils::isEmpty("   ") && StringUtils::isEmpty(5) && StringUtils::isEmpty(Value(5)));
    EXPECT_FALSE(StringUtils::isEmpty(" x ") || StringUtils::isEmpty(Value("x")));
    // Each value follows one piece of the split text: 1.5 after a, nothing for null after b, true
    // after c. The fourth finds no piece left.
    EXPECT_EQ(StringUtils::replaceText("a#b#c", "#", 1.5, nullptr, true, "dropped"), "a1.5bctrue");
}

TEST(MathUtils, DrawsCoverBothEnds)
{
    std::set<double> draws;
    std::set<char> values;
    // So many rounds make it all but certain that even an outcome of one in a hundred turns up.
    for (int i = 0; i < 2000; ++i) {
        draws.insert(MathUtils::getRandom(1, 4));
        values.insert(MathUtils::getProbabilityValue<char>({'a', 'b', 'c'}, {0, 0, 100}));
    }
    EXPECT_THAT(draws, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(values, ElementsAre('a', 'c')) << "the draw 101 falls to the first value";
}

TEST(ObjectUtils, ReadsFlagsAndFindsClassesByName)
{
    // A text counts as true by its number, so "2.5" is true but the word "true" is not.
    for (const Value& no : {Value("0"), Value(""), Value("true"), Value(0), Value(), Value::list({1})})
        EXPECT_FALSE(ObjectUtils::getBoolean(no)) << no;
    EXPECT_TRUE(ObjectUtils::getBoolean("2.5") && ObjectUtils::getBoolean(true));

    const auto domain = make<ApplicationDomain>();
    domain->define("game.Box", [] { return make<Sprite>(); });
    EXPECT_EQ(ObjectUtils::getClassName(*ObjectUtils::createInstance("game.Box", domain), true), "quarn.Sprite");
    EXPECT_EQ(ObjectUtils::getClassName(*ObjectUtils::createInstance("Kit_PageDot")), "MovieClip");
    // A given domain is searched alone, without falling back to the library that knows this name.
    EXPECT_EQ(ObjectUtils::createInstance("Kit_PageDot", domain), nullptr);

    const Value record = Value::record({{"list", Value::list({1, "二"})}});
    EXPECT_EQ(ObjectUtils::deepClone(record), record);
}

using DisplayUtilsTest = WidgetFixture;

TEST_F(DisplayUtilsTest, ReachesNestedClipsAndLabelledFrames)
{
    auto* outer = as<MovieClip>(place("<clip play='true'><frame/><frame label='end'/></clip><clip><clip><clip "
                                      "frames='9' play='true'/></clip></clip>"));
    int arrivals = 0;
    // Adds the frame number, so 2 proves both that the script ran once and that it ran on the
    // labelled frame.
    DisplayObjectUtils::addFrameScript(outer, "end", [&] { arrivals += outer->currentFrame(); });
    Loop::advance(40);
    EXPECT_EQ(arrivals, 2);
    // The clip three levels down must stop as well, or a frame would still be due.
    DisplayObjectUtils::stopAll(screen);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
    EXPECT_TRUE(DisplayObjectUtils::isAncestor(&Stage::instance(), outer));
    EXPECT_FALSE(DisplayObjectUtils::isAncestor(outer, outer) || DisplayObjectUtils::isAncestor(nullptr, outer));
}

TEST_F(DisplayUtilsTest, TheDebugOverlayWorksOnlyOnTheStage)
{
    Debug& overlay = Debug::getInstance();
    // A trace without values adds no line, and traces made before the overlay is on the stage are
    // kept.
    overlay.addTrace();
    overlay.addTrace("a", 1, true);
    Stage::instance().addChild(&overlay);
    Loop::advance(1000);
    EXPECT_EQ(textOf("trace"), "a,1,true\n");
    EXPECT_THAT(textOf("status"), testing::StartsWith("Fps: 30/30\nMs: 34\nMem: "));
    drag({{10, 10}, {60, 30}});
    // Pressed again and not released, so the removal below happens in the middle of a drag and has
    // to end it.
    Input::pointerDown({60, 30});
    EXPECT_EQ(overlay.x(), 50);
    EXPECT_EQ(overlay.alpha(), 0.5);
    overlay.removeFromParent();
    EXPECT_EQ(Input::dragged(), nullptr);
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST(App, RecordsHowTheStageComparesWithTheDesign)
{
    // 1280 / 640 gives 2 and 1440 / 960 gives 1.5, each axis on its own.
    Stage::instance().setScreenSize(1280, 1440);
    Stage::instance().setScaleMode(Stage::ScaleMode::ExactFit);
    App::fill(&Stage::instance(), 640, 960);
    EXPECT_EQ(App::scaleX, 2);
    EXPECT_EQ(App::scaleY, 1.5);
}

} // namespace

} // namespace quarn::test
