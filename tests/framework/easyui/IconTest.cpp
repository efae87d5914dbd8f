/*
 * Follows icons as they load from a file, from memory, from a library symbol and over HTTP, with
 * completes and failures logged. The placed holder sets the size, the picture becomes the last
 * child, and clear() calls a load off. File loads are brought to their end by settle(), transfers
 * by finishTransfers().
 */
#include "framework/easyui/utils/Icon.h"

#include "framework/WidgetFixture.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "framework/utils/Debug.h"
#include "runtime/core/Files.h"
#include "runtime/host/Headless.h"
#include "support/Serving.h"

namespace quarn::test {

namespace {

constexpr std::string_view First = "assets/player/p_0.jpg";
constexpr std::string_view Second = "assets/player/p_1.jpg";

class IconTest : public WidgetFixture {
protected:
    // A template, so that the caller gets its own holder type back.
    template<class Holder>
    Ref<Holder> watched(Ref<Holder> holder)
    {
        holder->addCompleteListener(note("complete"));
        holder->addFailureListener(note("failure"));
        return holder;
    }

    // Gives null once the icon is cleared.
    static Bitmap* pictureOf(const Sprite* holder) { return as<Bitmap>(holder->children().back()); }
};

TEST_F(IconTest, ARequestDuringALoadIsDroppedUnlessItWasCleared)
{
    const auto icon = watched(Icon::createIconOnStage(place("<holder w='64' h='32'/>")));
    icon->load(First);
    // Dropped, because First is still loading. Loading First again later reports nothing either,
    // so the log has a single complete.
    icon->load(Second);
    settle();
    icon->load(First);
    settle();
    EXPECT_EQ(icon->getPath(), First);
    EXPECT_EQ(pictureOf(icon)->getBounds(icon), (Rect{0, 0, 64, 32}));
    icon->setFitSize(false);
    // At its own 128 by 128 the picture is centred: (64 - 128) / 2 = -32 and (32 - 128) / 2 = -48.
    // The icon's bounds stay those of the holder.
    EXPECT_EQ(pictureOf(icon)->getBounds(icon), (Rect{-32, -48, 128, 128}));
    EXPECT_EQ(icon->localBounds(), (Rect{0, 0, 64, 32}));

    icon->load(Second);
    icon->clear();
    settle();
    EXPECT_EQ(pictureOf(icon), nullptr);
    EXPECT_THAT(takeLog(), ElementsAre("complete"));
}

TEST_F(IconTest, APictureInMemoryShowsWithoutAGap)
{
    const auto icon = watched(LoadIcon::createLoadIconOnStage(
        place("<clip><panel name='frame' w='90' h='90'/><holder name='icon' w='80' h='70'/></clip>")));
    // The "icon" part gives its size and is then gone, while the frame stays.
    EXPECT_EQ(icon->getMaskHeight(), 70);
    EXPECT_TRUE(find("frame") && !find("icon"));
    icon->load(First);
    settle();
    const BitmapData* pixels = pictureOf(icon)->bitmapData();
    icon->clear();
    icon->load(First);
    // No settle() in between: a picture already in memory is shown during load() itself.
    EXPECT_EQ(pictureOf(icon)->bitmapData(), pixels);
    settle();

    icon->destroy();
    icon->load(Second);
    settle();
    EXPECT_EQ(icon->numChildren(), 0);
    EXPECT_THAT(takeLog(), ElementsAre("complete", "complete"));
}

TEST_F(IconTest, AServersPortraitTextReachesOnlyPictures)
{
    const auto icon = watched(Icon::createIconOnStage(place("<holder w='64' h='64'/>")));
    for (const char* text : {"Kit_Screen", "/etc/passwd", "assets/../quarn", "file:///etc/passwd", "assets/none.png"}) {
        icon->loadIcon(text);
        settle();
        icon->loadIcon(text); // a failed path is not tried again
        settle();
        EXPECT_THAT(takeLog(), ElementsAre("failure")) << text;
    }
    icon->loadIcon(Library::define("<symbol name='Face'><picture src='player/p_0'/></symbol>"));
    EXPECT_EQ(icon->getAttachedObject()->width(), 64);
    // A symbol with nothing in it still counts as complete.
    icon->loadIcon(Library::define("<symbol name='Empty'/>"));
    EXPECT_THAT(takeLog(), ElementsAre("complete", "complete"));
}

TEST_F(IconTest, APortraitComesOverHttpUnlessItIsClearedOrNoSmallPicture)
{
    const std::string face = files::read(files::assetPath("player/p_0.jpg")).value();
    // "/heavy" is the same picture followed by 1 << 20 blanks, so its size and not its content
    // makes it fail.
    const std::map<std::string, std::string> bodies{
        {"/face", face}, {"/page", "<html>"}, {"/heavy", face + std::string(1 << 20, ' ')}};
    httplib::Server server;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        response.body = bodies.at(request.path);
    });
    // Declared after the server, so it is destroyed first.
    const Serving serving(server);
    Headless host(640, 960);
    const auto icon = watched(Icon::createIconOnStage(place("<holder w='64' h='64'/>")));
    const auto ask = [&](std::string_view path) { icon->loadIcon(concat("http://127.0.0.1:", serving.port, path)); };
    const auto isBlank = [&] {
        finishTransfers();
        host.render();
        // Samples the middle of the 64 by 64 holder; the mask leaves out the top byte.
        return (host.frame().row(32)[32] & 0xFFFFFF) == 0;
    };

    ask("/face");
    icon->clear();
    EXPECT_TRUE(isBlank());
    ask("/face");
    EXPECT_FALSE(isBlank());
    for (const char* path : {"/page", "/heavy"}) {
        ask(path);
        // A failed load also takes away the face shown before.
        EXPECT_TRUE(isBlank()) << path;
    }
    EXPECT_THAT(takeLog(), ElementsAre("complete", "failure", "failure"));
}

TEST_F(IconTest, TheTraceOfFailedLoadsIsBounded)
{
    const auto icon = make<LoadIcon>(build(""));
    for (std::size_t i = 0; i < 3 * Debug::MAX_TRACE_LINES; ++i) {
        // The number makes each path a new one, since a failed path is not tried again, and the
        // letters overfill a line.
        icon->load(concat(i, std::string(1000, 'x')));
        Loop::advance(1);
    }
    const TextField* trace = Debug::getInstance().text("trace");
    // A line is cut to MAX_LINE_LENGTH; the 1 is its separator.
    EXPECT_EQ(trace->length(), Debug::MAX_TRACE_LINES * (Debug::MAX_LINE_LENGTH + 1));
    EXPECT_THAT(trace->text(), testing::HasSubstr("ioError,149x"));
}

} // namespace

} // namespace quarn::test
