/*
 * Checks what the game gets from its device: stored values, the browser, native extensions and
 * sound. Stores go through real files in the data folder. Statuses and the ends of sounds come
 * from `Loop`, so the tests move its clock by hand and wait for nothing.
 */
#include "runtime/device/Device.h"

#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "runtime/device/ExtensionContext.h"
#include "runtime/device/LocalStore.h"
#include "runtime/device/Sound.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LocalStore, IsSharedWhileOpenAndComesBackFromItsFile)
{
    const Value server = test::json("{'id': 3, 'name': '天狼', 'tags': [true]}");
    {
        // While this handle is held, a second `open` of the name gives the same store. The end of
        // the block lets go of it, so what is read further down has been through the file.
        const auto store = LocalStore::open("../game");
        store->set("server", server);
        store->set("gone", 1);
        store->remove("gone");
        EXPECT_EQ(LocalStore::open("../game")->get("server"), server);
    }
    ASSERT_EQ(files::list(Device::dataDir(), ".store").size(), 1) << "the name must not lead out of the folder";
    EXPECT_EQ(LocalStore::open("../game")->get("server"), server);
    EXPECT_TRUE(LocalStore::open("../game")->get("gone").isUndefined());

    // Clearing also removes the file rather than leaving an empty one.
    LocalStore::open("../game")->clear();
    EXPECT_THAT(files::list(Device::dataDir(), ".store"), IsEmpty());
}

TEST(LocalStore, ADamagedFileReadsAsEmptyAndCanBeWrittenAgain)
{
    // Each handle below lasts for one statement, so the 1 is read back from a rewritten file. It
    // also means that no store is open when the next round puts its damage in place; an open one
    // would be shared and the file not read.
    for (const char* damage : {"", "\x0A\x0B\x01\x07key", "\x06\x03x", "not a store"}) {
        ASSERT_TRUE(files::writeAtomically(Device::dataDir() + "/game.store", damage));
        EXPECT_EQ(LocalStore::open("game")->size(), 0);
        LocalStore::open("game")->set("key", 1);
        EXPECT_EQ(LocalStore::open("game")->get("key"), 1);
    }
}

TEST(Device, OpensOnlyWebPages)
{
    std::vector<std::string> opened;
    Device::setBrowser([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "example.org", "http://", "https://example.org/bbs?a=$b"})
        Device::openUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.org/bbs?a=$b"));
}

TEST(ExtensionContext, StatusComesOnlyAfterTheCallHasReturned)
{
    struct Echo : Extension {
        void call(ExtensionContext& context, std::string_view function, const Value::Items& args) override
        {
            context.postStatus(std::string(function), args.at(0).text());
        }
    };
    std::vector<std::string> heard;
    const auto context = ExtensionContext::open("echo");
    context->addEventListener(StatusEvent::STATUS,
                              [&](StatusEvent& event) { heard.push_back(event.code() + event.level()); });
    // Nothing is registered yet, so this call must pass without a status. It has no arguments
    // either, and `Echo` would throw on that.
    context->call("nobody");
    ExtensionContext::registerExtension("echo", make<Echo>());
    context->call("a", {1});
    context->call("b", {2});
    EXPECT_THAT(heard, IsEmpty());
    // Delivers what is already due without moving the clock, in the order of the calls.
    Loop::advance(0);
    EXPECT_THAT(heard, ElementsAre("a1", "b2"));
}

TEST(Sound, EndsOnTimeWithOrWithoutADeviceButNotWhenStopped)
{
    Sound::setEnabled(true);
    for (const char* driver : {"dummy", "none at all"}) {
        // The second name belongs to no driver, so no audio device can be opened. The end must
        // then come from the clock alone.
        setenv("SDL_AUDIODRIVER", driver, 1);
        int ends = 0;
        const auto sound = make<Sound>("Ani_BGM");
        const auto length = static_cast<Millis>(sound->length());
        ASSERT_THAT(length, testing::AllOf(testing::Gt(3'000), testing::Lt(60'000)));
        sound->play([&] { ++ends; });
        sound->setVolume(0.5);
        // Stops one millisecond short of the end, so that the next step shows the exact moment.
        Loop::advance(length - 1);
        EXPECT_TRUE(sound->isPlaying());
        Loop::advance(1);
        EXPECT_FALSE(sound->isPlaying());

        // A stopped sound must not report an end, and a missing one must play without an error.
        // After another full length `ends` is still 1, from the first play.
        sound->play([&] { ++ends; });
        sound->stop();
        make<Sound>("missing")->play();
        Loop::advance(length);
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
} // namespace quarn
