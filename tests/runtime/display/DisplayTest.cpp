/*
 * Builds small screens from markup, changes them and checks the children, events, sizes and pixels
 * that result. The renderer tests add a screen to the one shared stage and compare frames of a
 * `Headless` host. A frame rendered after `invalidate` is drawn from scratch and serves as the
 * yardstick for one that was patched.
 */
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Headless.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The attributes go onto the symbol itself, which is how a test sets the number of frames or lets
// the clip play.
Ref<MovieClip> clipOf(const std::string& content, const std::string& attributes = "")
{
    return Library::create(Library::define("<symbol name='Test' " + attributes + ">" + content + "</symbol>"));
}

std::vector<std::string> childNames(const Sprite& container)
{
    std::vector<std::string> names;
    for (const DisplayObject* child : container.children())
        names.push_back(child->name());
    return names;
}

std::vector<std::uint32_t> pixelsOf(const Surface& surface)
{
    // Reads the surface as one block from row 0, with 4 bytes a pixel. The top byte is masked off,
    // so that frames are compared by colour alone.
    std::vector<std::uint32_t> pixels(surface.row(0), surface.row(0) + surface.byteSize() / 4);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

TEST(Sprite, StageEventsReachDescendantsInsideTheCallAndSurviveARemovalByAListener)
{
    const auto screen = clipOf("<clip name='a'/><clip name='b' visible='false'/>");
    std::string log;
    const Ref<DisplayObject> b = screen->child("b");
    b->addEventListener(Event::ADDED_TO_STAGE, [&] { log += "+b"; });
    b->addEventListener(Event::REMOVED_FROM_STAGE, [&] { log += "-b"; });

    // Adding a child again to the parent it already has must not send the event twice. `b` is
    // invisible and hears of the stage all the same.
    Stage::instance().addChild(screen);
    Stage::instance().addChild(screen);
    screen->removeFromParent();
    EXPECT_EQ(std::exchange(log, ""), "+b-b");

    // `a` comes first and removes `b` while the news is still going round. `b` then hears that it
    // left, but not that it arrived.
    screen->child("a")->addEventListener(Event::ADDED_TO_STAGE, [&] { b->removeFromParent(); });
    Stage::instance().addChild(screen);
    EXPECT_EQ(log, "-b");
    EXPECT_FALSE(b->isOnStage());
    screen->removeFromParent();
}

TEST(Sprite, MeasuresHiddenChildrenButNotWhatAMaskCutsOff)
{
    const auto clip =
        clipOf("<box name='mask' w='50' h='80' fill='clear'/><box x='10' w='90' h='20' visible='false'/>");
    // The mask reaches from 0 to 50 and the hidden box from 10 to 100, so the width is 100 times
    // 2. With the mask set, 50 times 2 is left.
    clip->setScaleX(2);
    EXPECT_EQ(clip->width(), 200);
    clip->setMask(clip->child("mask"));
    EXPECT_EQ(clip->width(), 100);

    // Height 0 flattens the clip, and NaN must leave nothing behind. The next height is still
    // measured against the unscaled 80 of the mask: 40 / 80 = 0.5.
    clip->setHeight(0);
    clip->setHeight(NaN);
    clip->setHeight(40);
    EXPECT_EQ(clip->scaleY(), 0.5);
}

TEST(MovieClip, ChildrenFollowTheFrameUnlessCodeTookThem)
{
    const auto clip =
        clipOf("<clip name='under'/><frame><clip name='one'/></frame><frame label='two'><clip name='two'/></frame>"
               "<clip name='over'><key frame='1' x='0'/><key frame='3' x='10'/></clip>",
               "frames='3'");
    int scriptRuns = 0;
    // Frame scripts count from 0, so index 1 is the frame labelled "two". The unknown label leaves
    // the clip where it is and does not run the script again.
    clip->addFrameScript(1, [&] { ++scriptRuns; });
    clip->gotoAndStop("two");
    clip->gotoAndStop("unknown");
    EXPECT_THAT(childNames(*clip), ElementsAre("under", "two", "over"));
    // The keys put x at 0 in frame 1 and at 10 in frame 3, so frame 2 lies halfway.
    EXPECT_EQ(clip->child("over")->x(), 5);
    EXPECT_EQ(scriptRuns, 1);

    // Once code has removed "two", coming back to its frame does not create it again, while "one"
    // does return, and to its old place between its neighbours. Frames out of range are clamped:
    // 99 to 3 and -1 to 1.
    clip->child("two")->removeFromParent();
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(2);
    EXPECT_THAT(childNames(*clip), ElementsAre("under", "over"));
    clip->gotoAndStop(-1);
    EXPECT_THAT(childNames(*clip), ElementsAre("under", "one", "over"));
}

TEST(MovieClip, PlaysOnlyOnTheStage)
{
    const auto clip = clipOf("", "frames='4' play='true'");
    // Off the stage the clip must leave no timer in the loop, although it is set to play. The same
    // holds again once it is removed.
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
    Stage::instance().addChild(clip);
    Loop::advance(170);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->removeFromParent();
    EXPECT_EQ(Loop::nextDue(), std::nullopt);
}

TEST(Renderer, DrawsOnlyWhatChanged)
{
    Headless host(640, 960);
    const auto screen = clipOf("<screen title='星'/><text name='txt' x='100' y='200' w='80' h='30' text='1'/>");
    Stage::instance().addChild(screen);
    host.render();
    EXPECT_THAT(host.render(), IsEmpty());

    // Setting the same text, or leaving a frame and returning before the next render, ends in the
    // picture already shown, so nothing may be redrawn.
    screen->text("txt")->setText("1");
    screen->clip("closeBtn")->gotoAndStop(2);
    screen->clip("closeBtn")->gotoAndStop(1);
    EXPECT_THAT(host.render(), IsEmpty());

    screen->text("txt")->setText("2");
    // The redrawn area is the whole text field, not just the changed digit.
    EXPECT_THAT(host.render(), ElementsAre(Rect{100, 200, 80, 30}));
}

TEST(Renderer, PatchedFramesEqualFramesDrawnAfresh)
{
    // The stage is 640 by 960 in design units, so the scale is 450 / 640 = 0.703125. Edges then
    // fall between pixels, where a patch is most likely to differ from a full drawing.
    Headless host(450, 675);
    Stage::instance().setScaleMode(Stage::ScaleMode::ExactFit);
    const auto screen = Library::create("Kit_Screen");
    Stage::instance().addChild(screen);
    const auto below = [](int limit) { return toInt(Random::real() * limit); };

    for (int round = 0; round < 60; ++round) {
        DisplayObject* child = screen->getChildAt(below(screen->numChildren()));
        const std::function<void()> changes[]{[&] { child->setPosition(Random::real() * 600, Random::real() * 900); },
                                              [&] { child->setVisible(!child->isVisible()); },
                                              [&] { child->setAlpha(Random::real()); },
                                              [&] { child->setScaleY(Random::real() * 2); },
                                              [&] {
                                                  child->setTint({0xFF0000, 0.5});
                                              },
                                              [&] { screen->addChildAt(child, below(screen->numChildren())); }};
        // The six kinds of change take turns, so 60 rounds try each ten times on random children.
        changes[round % std::size(changes)]();
        host.render();
        const auto patched = pixelsOf(host.frame());
        // Forces the same scene to be drawn completely, for comparison with the patch made just
        // before.
        host.invalidate();
        host.render();
        ASSERT_TRUE(patched == pixelsOf(host.frame())) << "round " << round;
    }
}

TEST(Renderer, DecodesTheNewPicturesOfAFrameTogetherButNotWhatIsHidden)
{
    Headless host(640, 960);
    const auto screen = clipOf("<picture name='a' src='planet/0'/><picture name='b' x='200' src='planet/1'/>"
                               "<picture name='c' x='400' src='planet/2'/><picture name='d' y='300' src='planet/3'/>"
                               "<box y='280' w='640' h='200' fill='#102030'/>");
    Stage::instance().addChild(screen);
    // `decodingFor` gives nothing once the picture is decoded, so a value that is still there
    // shows that the renderer left the picture alone.
    const auto pictureOf = [&](std::string_view name) { return as<Bitmap>(screen->child(name))->bitmapData(); };
    host.render();
    for (const char* shown : {"a", "b", "c"})
        EXPECT_EQ(pictureOf(shown)->decodingFor(1), std::nullopt) << shown;
    EXPECT_NE(pictureOf("d")->decodingFor(1), std::nullopt) << "it lies under an opaque box";

    const auto together = pixelsOf(host.frame());
    // If a picture had been missing from the first frame, this complete second drawing would
    // differ from it.
    host.invalidate();
    host.render();
    EXPECT_TRUE(together == pixelsOf(host.frame()));
}

TEST(Renderer, NestedMasksClipAndAStretchedBoxKeepsItsEdge)
{
    Headless host(200, 200);
    const auto outer =
        clipOf("<box name='mask' w='100' h='200'/><clip name='inner' x='20'><box name='mask' w='200' h='150'/>"
               "<box w='10' h='10' scale='19' fill='#0000FF' edge='#FF0000' line='2'/></clip>");
    // The outer mask ends at x 100 and the inner one at y 150, and a pixel shows only within both.
    outer->setMask(outer->child("mask"));
    outer->child("inner")->setMask(outer->child("inner/mask"));
    Stage::instance().addChild(outer);
    host.render();

    const auto at = [&](int x, int y) { return host.frame().row(y)[x] & 0xFFFFFF; };
    // The box starts at x 20 and is stretched 19 times, but its edge stays 2 pixels wide: 20 and
    // 21 are red and 22 is blue. A scaled edge would be 38 wide.
    EXPECT_EQ(at(21, 50), 0xFF0000u);
    EXPECT_EQ(at(22, 50), 0x0000FFu);
    // The last pixel inside both masks, followed by the first ones beyond the outer and the inner
    // mask.
    EXPECT_EQ(at(99, 149), 0x0000FFu);
    EXPECT_EQ(at(100, 50), 0u);
    EXPECT_EQ(at(50, 150), 0u);
}

TEST(BitmapData, CapturesCopiesAndComparesInDesignPixelsAtAnyScreenScale)
{
    // Twice the design size, so the 20 units of a bitmap take 40 pixels, while bounds and
    // coordinates stay in design units.
    Stage::instance().setScreenSize(1280, 1920);
    Stage::instance().setScaleMode(Stage::ScaleMode::ExactFit);
    const auto clip = clipOf("<box x='3' y='4' w='5' h='6' fill='#00FF00'/>");
    clip->setPosition(100, 100);

    const auto captured = make<BitmapData>(20, 20);
    // Drawing ignores the clip's own position of 100, 100 and uses the given matrix: the box at 3,
    // 4 lands at 4, 4.
    captured->draw(*clip, Matrix::translation(1, 0));
    EXPECT_EQ(captured->surface(1).width(), 40);
    EXPECT_EQ(captured->alphaBounds(), (Rect{4, 4, 5, 6}));
    EXPECT_EQ(captured->getPixel32(4, 4), 0xFF00FF00);
    // Reading outside the bitmap gives transparent black instead of failing.
    EXPECT_EQ(captured->getPixel32(-1, 99), 0u);

    const auto copy = make<BitmapData>(20, 20);
    EXPECT_FALSE(copy->equals(*captured));
    copy->copyPixels(*captured, captured->alphaBounds(), {4, 4});
    EXPECT_TRUE(copy->equals(*captured));
    // Source and target are the same bitmap and overlap. Moved by one to the left, the box must
    // keep its size of 5 by 6 without smearing.
    copy->copyPixels(*copy, copy->rect(), {-1, 0});
    EXPECT_EQ(copy->alphaBounds(), (Rect{3, 4, 5, 6}));
}

} // namespace
} // namespace quarn
