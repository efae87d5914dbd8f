/*
 * Exercises the way from layout text and asset files to display objects. Library is tested with
 * its own symbols and with small layouts defined on the spot, both good and faulty. Loader is run
 * under a Headless host, whose wait calls let pending loads finish, and BitmapData is given cut
 * and altered files directly.
 */
#include "runtime/library/Library.h"

#include "runtime/core/Error.h"
#include "runtime/core/Files.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TextEvent.h"
#include "runtime/host/Headless.h"
#include "runtime/library/Loader.h"
#include "runtime/text/TextField.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Library, EverySymbolBuildsOnEveryFrame)
{
    // With no symbols the loop below would pass without testing anything.
    ASSERT_FALSE(Library::symbolNames().empty());
    for (const std::string& name : Library::symbolNames()) {
        const auto clip = Library::create(name);
        // Frames count from 1 up to and including totalFrames.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame)
            clip->gotoAndStop(frame);
        EXPECT_EQ(clip->symbolName(), name);
    }
}

TEST(Library, ABadLayoutNamesItsLineAndItsFault)
{
    const std::pair<std::string, std::string> cases[]{{"<buton/>", "component"},
                                                      {"<button colour='red'/>", "unknown attribute colour"},
                                                      {"<button kind='pink'/>", "unknown style pink"},
                                                      {"<panel w='1'/>", "h is missing"},
                                                      {"<picture src='ui/none'/>", "ui/none"},
                                                      {"<use symbol='None'/>", "None"},
                                                      {"<box w='{1+}' h='1'/>", "1+"},
                                                      {"<box w='1' h='1' fill='#12'/>", "no colour"},
                                                      {"<path d='M0 0Q1'/>", "path"},
                                                      {"<clip></symbol>", "mismatch"}};
    for (const auto& [element, fault] : cases) {
        const std::string layout = "<symbol name='Test'>\n" + element + "</symbol>";
        EXPECT_THAT([&] { Library::define(layout); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("layout:2"), HasSubstr(fault))));
    }
}

TEST(Library, RepeatsAndComponentsExpand)
{
    // Item a has i = 0 and is left out by unless, but it still counts in iCount, which is 3. For
    // b, i = 1 gives x = 10 + 1 * (3 + 97) = 110 and y = 1//2 * 70 = 0. For c, i = 2 gives x = 10
    // and y = 70, because // drops the fraction.
    const auto clip = Library::create(Library::define(R"(<symbol name="Test">
        <repeat in="a:甲,b:乙,c:丙" var="id:label">
            <button name="{id}" x="{10+(i%2)*(iCount+97)}" y="{i//2*70}" text="{label}" unless="{id==a}"/>
        </repeat></symbol>)"));
    EXPECT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->child("b")->getBounds(clip), (Rect{110, 0, 160, 60}));
    EXPECT_EQ(clip->child("c")->y(), 70);
    EXPECT_EQ(clip->text("c/txt")->text(), "丙");
    EXPECT_THAT([&] { clip->text("c/none"); }, ThrowsMessage<Error>(HasSubstr("c/none")));
}

TEST(Loader, LoadsLaterCanBeCancelledAndStaysInsideTheAssets)
{
    Headless host(640, 960);
    const auto loader = make<Loader>();
    std::string log;
    loader->addEventListener(Event::COMPLETE, [&] { log += '+'; });
    loader->addEventListener(TextEvent::IO_ERROR, [&] { log += '-'; });

    loader->load("assets/planet/1.png");
    // The second load takes the place of the first, so the two end in one COMPLETE. Neither
    // reports before the host has waited.
    loader->load("assets/player/p_0.jpg");
    EXPECT_EQ(log, "");
    host.wait(0);
    EXPECT_EQ(loader->width(), 128);
    loader->load("assets/planet/1.png");
    // Closing drops the load just begun: the log gains no second plus and no minus.
    loader->close();
    host.wait(10);
    EXPECT_EQ(std::exchange(log, ""), "+");

    const std::string real = files::assetPath("planet/1.png");
    // Each path must end in exactly one error. The file behind the first two exists, and the one
    // with dots leads back to a real asset, yet they are refused too. The palette lies among the
    // assets but is not a picture.
    for (const std::string& path :
         {real, "file://" + real, "assets/" + real, std::string("assets/../assets/planet/1.png"),
          std::string("assets/kit/palette.xml"), std::string("http://127.0.0.1:1/p.png")}) {
        loader->load(path);
        host.wait(10);
        EXPECT_EQ(std::exchange(log, ""), "-") << path;
    }
}

TEST(BitmapData, ADamagedOrOversizedFileIsHarmless)
{
    for (const char* name : {"planet/1.png", "player/p_0.jpg"}) {
        const std::string whole = *files::read(files::assetPath(name));
        // Lengths run 0, 1, 3, 7, 15 and so on, which cuts densely in the headers and sparsely in
        // the pixels.
        for (std::size_t length = 0; length < whole.size(); length = length * 2 + 1) {
            const auto picture = BitmapData::fromEncoded(whole.substr(0, length), 2);
            // A cut file may give no picture or a partial one. If there is one, its opaque area
            // has to lie within its bounds.
            EXPECT_TRUE(!picture || picture->rect().contains(picture->alphaBounds()));
        }
    }
    std::string huge = *files::read(files::assetPath("planet/1.png"));
    // Bytes 16 to 19 of a PNG hold the width, highest byte first, so a 1 here adds 65,536.
    huge[17] = 1; // 65,792 pixels wide
    EXPECT_EQ(BitmapData::fromEncoded(huge, 1).get(), nullptr);
}

} // namespace
} // namespace quarn
