/*
 * Plays the tutorial's pointers through wrong turns, closed screens and reloads. A test enters the
 * game, starts the guide for a task number and then alternates two reads: pointer() tells what is
 * marked now, while follow() acts on the mark and returns the one that comes next. Direct taps and
 * the Back key are the straying, after which the mark has to fit the screen that is now on top.
 * The last test turns to the layout audit and checks which texts and buttons a pointer's hint may
 * cover.
 */
#include "game/model/Service.h"
#include "play/TutorialTest.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

// The straight roads are played in ChainsTest. Here the player strays.

namespace quarn::test {
namespace {

using GuidersTest = TutorialTest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(GuidersTest, TheBuildGuiderStepsBackWhenThePlayerStrays)
{
    enterGame();
    tap("console/tab2");
    guide(12); // the metal store: page 1, cell 0
    EXPECT_EQ(pointer(), "tab0");
    EXPECT_EQ(follow(), "left");
    EXPECT_EQ(follow(), "build0");
    // Paging past the target turns the mark round: "build0" gives way to "right", and following
    // that brings the page with the cell back.
    tap("console/nextBtn");
    EXPECT_EQ(pointer(), "right");
    expectFinished("pointer-back");
    EXPECT_EQ(follow(), "build0");

    // The dialog of a building that was not asked for gets no mark. Back closes it and the mark is
    // on the cell again, which is why the next follow() opens the right dialog and returns
    // "building".
    tap("console/=晶体仓库");
    EXPECT_EQ(pointer(), "");
    key(Key::Back);
    EXPECT_EQ(follow(), "building");
    key(Key::Back);
    EXPECT_EQ(follow(), "building");
    EXPECT_EQ(follow(), "speed");

    load();
    EXPECT_EQ(follow(), "lijin") << "the order is still known after a snapshot";
    // Closing one screen takes the mark back by one step, from "lijin" to "speed", and not to the
    // start of the road.
    key(Key::Back);
    EXPECT_EQ(pointer(), "speed");
}

TEST_F(GuidersTest, TheBuildGuiderFindsAnOrderInTheQueueAlsoOfARefittedShip)
{
    enterGame();
    // Orders go straight to the service, so the six refits and the three queue entries need no
    // screens. Unit 1 is refitted before it is queued, so its order carries the new name.
    const auto call = [&](const char* method, auto... args) { Service({}, {}).doLoad(method, args...); };
    for (int level = 1; level <= 6; ++level)
        call("nebrath.propService.updateFleet", Commander, 1, "fleet", 0);
    call("nebrath.buildService.build", 1, 100, 4, 21, 0);
    call("nebrath.buildService.build", 1, 100, 4, 20, 1);
    call("nebrath.fleetService.row", "fleet", 1, 50'000, 1, 100, 4);

    // The ship was queued after two buildings, so its row is c2. Tapping c0 opens the first
    // building's dialog instead, where the mark must vanish.
    guide(18);
    EXPECT_TRUE(has("buildList/c2/spot"));
    expectFinished("pointer-third-order");
    tap("buildList/c0");
    EXPECT_EQ(pointer(), "") << "another order's dialog";
    key(Key::Back);

    guide(17);
    EXPECT_EQ(pointer(), "") << "without a speed-up nothing is left to show";
    tap("console/tab2");
    EXPECT_EQ(pointer(), "");
    EXPECT_FALSE(has("console/=护卫舰")) << "the refit has renamed the ship";

    guide(8);
    EXPECT_EQ(pointer(), "tab0") << "only the first building in the queue counts";
}

TEST_F(GuidersTest, NothingPointsAtAnOrderButtonThatIsDisabled)
{
    enterGame(Start::Newcomer);
    guide(22); // armour, for which the laboratory is too small
    // The first follow() opens the detail screen. The second finds the order button disabled and
    // marks nothing, but the screen stays open.
    follow();
    EXPECT_EQ(follow(), "");
    EXPECT_TRUE(has("Build_DetailMC"));
}

TEST_F(GuidersTest, TheUpgradeGuiderFollowsTheWorkshopsTabsAndClosesItsMessage)
{
    enterGame();
    guide(29);
    EXPECT_EQ(follow(), "selBuild");
    EXPECT_EQ(follow(), "build");
    EXPECT_EQ(follow(), "update");
    // Leaving the tab the task needs moves the mark from the button to the tab that leads back.
    // Following it returns to "update".
    tap("UpgradeArmy_MC/tab1");
    EXPECT_EQ(pointer(), "updateTab");
    // The pointer must be the last child of the screen, because later children are drawn above
    // earlier ones.
    EXPECT_EQ(as<Sprite>(&find("UpgradeArmy_MC"))->children().back()->symbolName(), "Guide_UpgradeMC");
    expectFinished("pointer-workshop-tab");
    EXPECT_EQ(follow(), "update");
    // Drops the calls recorded so far, so that commands() below holds only what the followed
    // "update" sends.
    calls();
    EXPECT_EQ(follow(), "update");
    EXPECT_FALSE(commands().empty());
    EXPECT_EQ(message(), "");
    key(Key::Back);
    EXPECT_EQ(pointer(), "build");
    key(Key::Back);
    EXPECT_EQ(pointer(), "selBuild");
}

TEST_F(GuidersTest, MenuGuidersStepBackWithEveryScreenThatCloses)
{
    // Each road lists the marks in the order they appear. The first is already shown by guide(),
    // so the forward loop starts at step 1. Roads that end in "max" go on to send a fleet before
    // the way back is tried.
    const std::pair<int, std::vector<std::string>> roads[] = {
        {3, {"menu", "map", "attack", "max"}}, {5, {"menu", "nebula", "max"}}, {33, {"menu", "libao"}}};
    enterGame();
    for (const auto& [task, labels] : roads) {
        guide(task);
        for (std::size_t step = 1; step < labels.size(); ++step)
            EXPECT_EQ(follow(), labels[step]);
        if (labels.back() == "max") {
            EXPECT_EQ(follow(), "battle");
            gateway.answer("xNewfleet", true);
            calls();
            follow();
            EXPECT_THAT(commands(), testing::Contains(testing::Field(&RemoteCall::method, "fleetService.xNewfleet")));
            EXPECT_EQ(message(), "") << "the success message is closed";
        }
        // Walks the same labels backwards without the last one. For menu, nebula, max the counter
        // starts at 2 and the body sees 1 and then 0, so Back must give "nebula" and then "menu".
        for (std::size_t step = labels.size() - 1; step-- > 0;) {
            key(Key::Back);
            EXPECT_EQ(pointer(), labels[step]);
        }
    }
}

TEST_F(GuidersTest, TheColonyPointerMarksTheNearestEmptySlotAndTheFirstOfTwo)
{
    enterGame(Start::Newcomer);
    guide(31);
    EXPECT_EQ(follow(), "map1");
    // Slots 3 and 5 are equally near to home, and the lower one wins. Slot 3 is the third row, two
    // row heights of 85 below the first at 175, so y is 345.
    EXPECT_EQ(find("Guide_BattleMC").y(), 175 + 2 * 85) << "3 and 5 are empty, and home is 4";
    EXPECT_EQ(follow(), "colony");
    key(Key::Back);
    EXPECT_EQ(pointer(), "map");
    EXPECT_EQ(find("Guide_BattleMC").y(), 0);
}

TEST_F(GuidersTest, TheAuditFindsAPointerThatHidesAnotherTextButNotOneInItsTarget)
{
    enterGame();
    guide(12);
    follow();
    // Asserted and not just expected, since everything below measures this very pointer and its
    // hint.
    ASSERT_EQ(follow(), "building") << "a pointer with a hint";
    const Rect target = visibleBounds(find("spot/frame"));
    const std::vector<DisplayObject*> parts = visibleTree(find("spot"));
    // The hint is the first text field in the pointer's visible tree. Its bounds are taken before
    // anything is added to the stage.
    const auto hint = std::ranges::find_if(parts, [](const DisplayObject* part) { return as<const TextField>(part); });
    ASSERT_NE(hint, parts.end());
    const Rect hintBounds = visibleBounds(**hint);

    const Ref<TextField> stray = make<TextField>(120, 40);
    stray->setName("stray");
    Stage::instance().addChild(stray.get());
    // Centres the 120 by 40 field on a point by taking off half its size, 60 and 20.
    const auto putAt = [&](Point centre, std::string_view text) {
        stray->setText(text);
        stray->setX(centre.x - 60);
        stray->setY(centre.y - 20);
    };
    const auto hidesStray = Contains(HasSubstr("covers stray"));

    putAt(hintBounds.center(), "舰队");
    EXPECT_THAT(audit(), hidesStray);
    // The third entry of textBounds is the width of the drawn text. The audit has to use this and
    // not the field's box, or the empty part of a wide field would count as covered.
    const Value glyphs = tree("stray")["textBounds"];
    EXPECT_GT(glyphs[2].number(), 20);
    EXPECT_LT(glyphs[2].number(), 60) << "two characters, not the whole box";
    // A text in the middle of the target is what the pointer is there to show, so it is not
    // reported.
    putAt(target.center(), "舰队");
    EXPECT_THAT(audit(), Not(hidesStray));
    // An empty field has a text width of 0, so even under the hint there is nothing to hide.
    putAt(hintBounds.center(), "");
    EXPECT_THAT(audit(), Not(hidesStray));
    EXPECT_EQ(tree("stray")["textBounds"][2].number(), 0);

    // A button without a word on it counts as well.
    const Ref<Sprite> button = make<Sprite>();
    button->setName("strayBtn");
    button->setButtonMode(true);
    button->addChild(make<Shape>(40, 40, Color{0x336699}).get());
    // The shape is 40 by 40, so taking off 20 each way centres the button under the hint.
    button->setPosition(hintBounds.center().x - 20, hintBounds.center().y - 20);
    Stage::instance().addChild(button.get());
    EXPECT_THAT(audit(), Contains(HasSubstr("covers strayBtn")));
    EXPECT_EQ(tree("strayBtn")["button"], Value(true));
    // The stage is one shared instance and these two were added to it directly, so the test takes
    // them off itself.
    stray->removeFromParent();
    button->removeFromParent();
}

} // namespace
} // namespace quarn::test
