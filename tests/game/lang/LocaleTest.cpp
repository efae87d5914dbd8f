/*
 * Checks how Locale fills the places in a text and finds entries, and how LocaleManager chooses
 * its table. The first lookup through LocaleManager replaces a locale set before it, while one set
 * afterwards stays in use.
 */
#include "game/lang/LocaleManager.h"
#include "game/model/core/BasicObject.h"
#include "game/model/core/Location.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(Locale, FillsPlacesInOrder)
{
    const Ref<BasicObject> none;
    EXPECT_EQ(Locale::replaceText("a%arg%b%arg%c", 1, "x"), "a1bxc");
    EXPECT_EQ(Locale::replaceText("a%arg%b%arg%c", 0), "a0bc");
    // The places are used up after 1, so 2 goes to the end and 3 is dropped.
    EXPECT_EQ(Locale::replaceText("a%arg%b", 1, 2, 3), "a1b2") << "one surplus argument is appended";
    EXPECT_EQ(Locale::replaceText("%arg%%", 2.5), "2.5%");
    // A null pointer, an empty reference and an empty Value each fill their place with nothing.
    EXPECT_EQ(Locale::replaceText("%arg%|%arg%|%arg%|%arg%", nullptr, none, Value(), true), "|||true");
    EXPECT_EQ(Locale::replaceText("%arg% %arg%", make<BasicObject>(1, "name"), Location(1, 2, 3)), "name 1:2:3");
    EXPECT_EQ(Locale::replaceText("%arg%,%arg%", "%arg%", "b"), "%arg%,b") << "an argument opens no new place";
}

TEST(Locale, FindsTheFirstEntryOfExactlyThatId)
{
    const auto locale = make<Locale>();
    // Strings are read as pairs of id and text, so the fifth, which has no partner, makes no
    // entry.
    locale->addStrings({"A.x", "first", "A.x", "second", "odd"});
    EXPECT_EQ(locale->getString("A.x"), "first");
    EXPECT_EQ(locale->getString("A.X", 1), "[Empty String]");
    EXPECT_FALSE(locale->containsString("odd"));
    EXPECT_THAT(locale->getStringArray(), testing::ElementsAre("first", "second"));
}

TEST(LocaleManager, TheFirstLookupInstallsTheChineseTable)
{
    const auto other = make<Locale>();
    other->addString("Assets.METAL", "metal");
    LocaleManager::setLocale(other);
    EXPECT_EQ(LocaleManager::getString("Assets.METAL"), "金属");
    EXPECT_EQ(LocaleManager::getString("View.MONEYERROR"), "没有足够的星核\n点击 【确定】 充值\n点击 【取消】 返回");
    EXPECT_EQ(LocaleManager::getString("View.MONEYCONFIRM", 20), "\"确定花费 20 星核 购买选择的项目？\"");

    LocaleManager::setLocale(other);
    EXPECT_EQ(LocaleManager::getString("Assets.METAL"), "metal");
}

} // namespace
} // namespace quarn
