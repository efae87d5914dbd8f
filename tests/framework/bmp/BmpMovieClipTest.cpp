/*
 * Turns clips placed from markup into bitmap frame groups or stage players, then compares
 * rectangles, shared pictures and logged frames with the drawing's coordinates. Playback advances
 * on the Loop clock, so settle() comes before the log is read, and Loop::nextDue() tells whether a
 * timer is still pending.
 */
#include "framework/bmp/BmpMovieClip.h"

#include "framework/WidgetFixture.h"
#include "framework/bmp/BmpUtils.h"

namespace quarn::test {

namespace {

class BmpTest : public WidgetFixture {
protected:
    /// Four frames A, A, B, A inside transparent bounds of 40 by 40.
    static constexpr std::string_view Animation = R"(
        <clip x="100" y="50" loop="2">
          <frame><box w="40" h="40" fill="clear"/><box x="10" y="10" w="20" h="10" fill="white"/></frame>
          <frame label="same"><box w="40" h="40" fill="clear"/><box x="10" y="10" w="20" h="10" fill="white"/></frame>
          <frame label="other"><box w="40" h="40" fill="clear"/><box x="10" y="10" w="20" h="10" fill="gold"/></frame>
          <frame><box w="40" h="40" fill="clear"/><box x="10" y="10" w="20" h="10" fill="white"/></frame>
        </clip>)";
};

TEST_F(BmpTest, FramesAreTrimmedAndEqualNeighboursShareAPicture)
{
    const auto group = BmpUtils::blittingMC(as<MovieClip>(place(Animation)));
    const auto pixels = [&](int index) { return group->getFrame(index)->bitmapData.get(); };
    EXPECT_EQ(group->getOriginalRect(), (Rect{0, 0, 40, 40}));
    // Mirrored about a pivot of 0, the trimmed span from 10 to 30 becomes -30 to -10.
    EXPECT_EQ(group->getMaxRect(true, 0, false, 0), (Rect{-30, 10, 20, 10}));
    // Frame 3 looks like frame 0 but follows a different picture, so it gets its own: sharing
    // reaches back no further than the preceding frame.
    EXPECT_TRUE(pixels(0) == pixels(1) && pixels(1) != pixels(2) && pixels(0) != pixels(3));
    EXPECT_EQ(group->getFrame(1)->label, "same");
    EXPECT_EQ(BmpUtils::blittingFrame(make<Sprite>())->rect, (Rect{0, 0, 1, 1}));

    // Both ends count, so 0, 90 and 180 degrees make three frames. A quarter turn sends (x, y) to
    // (-y, x), which turns 10, 10, 20, 10 into -20, 10, 10, 20.
    const auto turned = BmpUtils::blittingRotation(screen->getChildAt(0), 0, 180, 90);
    EXPECT_EQ(turned->getTotalFrames(), 3);
    EXPECT_EQ(turned->getFrame(1)->rect, (Rect{-20, 10, 10, 20}));

    const auto sheet = make<BitmapData>(20, 20);
    sheet->fillRect({0, 10, 10, 10}, 0xFF123456);
    // Frames run row by row, so index 2 is the first cell of the second row, where the fill is.
    EXPECT_EQ(BmpUtils::blittingSpriteSheet(sheet, 10, 10, 2, 2)->getFrame(2)->bitmapData->getPixel32(5, 5),
              0xFF123456);
}

TEST_F(BmpTest, NoStepOrNoFramesEndsAtOnce)
{
    settle();
    const auto player = make<BmpMovieClip>(BmpUtils::blittingRotation(make<Sprite>(), 0, 360, 0));
    player->gotoAndPlay(3);
    player->nextFrame();
    player->play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST_F(BmpTest, PlaysItsPassesAndThenLetsTheClientSleep)
{
    const auto player = BmpMovieClip::createMCOnStage(place(Animation));
    EXPECT_EQ(player->getBounds(nullptr), (Rect{110, 60, 20, 10}));
    std::string frames;
    player->addEnterFrameListener([&] { frames += toText(player->getCurrenFrame()); });
    player->addPlayEndListener([&] { frames += "e"; });
    player->addFrameListener("other", [&] { frames += "o"; });
    player->gotoAndPlay(1);
    settle();
    // The label listener and the play end come before the enter-frame listener, hence o3 and e4.
    // The start on frame 1 logs nothing, but the second pass enters it as 1.
    EXPECT_EQ(frames, "2o3e412o3e4");
    EXPECT_EQ(Loop::nextDue(), std::nullopt);

    player->gotoAndStop("same");
    player->gotoAndStop("unknown");
    EXPECT_EQ(player->getCurrenLabel(), "same");
    // A loop of 0 has no last pass: the clip still plays after settle(), and leaving the stage
    // clears its timer.
    player->setLoop(0);
    player->gotoAndPlay(99);
    settle();
    EXPECT_TRUE(player->isPlaying());
    player->removeFromParent();
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST_F(BmpTest, AFlipMirrorsAboutThePivotAndKeepsTheLogicalPosition)
{
    const auto player = BmpMovieClip::createMCOnStage(place(Animation));
    // x is cut to 100. Mirroring about 100 + 15 puts the displayed origin at 100 + 2 * 15 = 130,
    // so the trimmed box spans 100 to 120.
    player->setX(100.7);
    player->setPivotX(15);
    player->setHorizontalFlip(true);
    EXPECT_EQ(player->x(), 100);
    EXPECT_EQ(player->getDisplayedX(), 130);
    EXPECT_EQ(player->getBounds(nullptr), player->getFrameRect().translated(100, 50));
}

using PixelInteractionTest = BothModesFixture;
QUARN_IN_BOTH_MODES(PixelInteractionTest);

TEST_P(PixelInteractionTest, IgnoresTransparentPixels)
{
    const auto player = BmpMovieClip::createMCOnStage(
        place("<clip><box w='20' h='20' fill='white'/><box x='40' w='20' h='20' fill='#FFFFFF01'/></clip>"));
    player->addEventListener(PointerEvent::types().tap, note("tap"));
    // Until pixel interaction is enabled, even a tap on the opaque box goes unheard.
    tap(Point{10, 10});
    Input::pointerMove({300, 300});
    player->setPixelInteractiveEnabled(true);
    tap(Point{30, 10});
    EXPECT_THAT(takeLog(), IsEmpty());
    tap(Point{50, 10});
    EXPECT_THAT(takeLog(), ElementsAre("tap"));

    const Color glow{0xFFFF00, 0.5};
    player->setRolloverFilters(glow);
    // The press is already held over the gap when the listeners are added, so the log starts with
    // the move onto the white box.
    pull({{30, 10}, {31, 10}});
    player->addEventListener(PointerEvent::types().rollOver, note("over"));
    player->addEventListener(PointerEvent::types().rollOut, note("out"));
    Input::pointerMove({10, 10});
    EXPECT_EQ(player->tint(), glow);
    Input::pointerMove({30, 10});
    EXPECT_EQ(player->tint(), Color::transparent());
    EXPECT_THAT(takeLog(), ElementsAre("over", "out"));
}

} // namespace

} // namespace quarn::test
