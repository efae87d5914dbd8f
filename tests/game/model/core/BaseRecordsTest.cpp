/*
 * Checks the small value rules of the model's records: how ids are given out, what counts as
 * equal, how a place is read from text, and that a cloned resource is separate from the shared
 * one. No gateway or clock is involved.
 */
#include "game/model/core/Assets.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Location.h"
#include "game/model/core/Star.h"
#include "game/model/core/facility/Fleet.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

// An id of 0 or an empty text is still an id. Only null draws a number, so the legion gets the one
// right after the first record's, despite the two made in between.
TEST(BasicObject, OnlyRecordsWithoutAnIdUseUpANumber)
{
    const int first = make<BasicObject>()->getID();
    EXPECT_EQ(make<BasicObject>(0)->getID(), 0);
    EXPECT_EQ(make<BasicObject>("")->getRawID(), Value(""));
    EXPECT_EQ(make<Legion>(nullptr, "legion")->getID(), first + 1);
}

// A plain record compares id and name, and 5 equals 5.0 but not the text "5". Planets compare by
// place, while players and legions go by name within their own kind, whatever the id.
TEST(BasicObject, EachKindHasItsOwnIdeaOfEquality)
{
    const auto star = [](int id, std::string_view place) {
        auto made = make<Star>(id, "a");
        made->setLocation(place);
        return made;
    };
    const auto refitted = Fleet::getFleetByID(1);
    refitted->setLevel(6);
    const struct {
        Ref<BasicObject> left, right;
        bool equal;
    } cases[] = {
        {make<BasicObject>(5, "a"), make<BasicObject>(5.0, "a"), true},
        {make<BasicObject>(5, "a"), make<BasicObject>("5", "a"), false},
        {make<BasicObject>(5, "a"), make<BasicObject>(5, "b"), false},
        {make<BasicObject>(5, "a"), nullptr, false},
        {refitted, refitted, true},
        {star(1, "1:2:3"), star(2, "1:2:3"), true},
        {star(1, "1:2:3"), star(1, "1:2:4"), false},
        {star(1, "1:2:3"), make<Player>(1, "a"), false},
        {make<Player>(1, "a"), make<Player>(2, "a"), true},
        {make<Player>(1, "a"), make<Legion>(1, "a"), false},
        {make<Legion>(1, "a"), make<Legion>(2, "a"), true},
        {make<Legion>(1, "a"), nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.left->equals(c.right), c.equal) << "case " << &c - cases;
}

TEST(Location, ReadsWhatItCanAndIgnoresAShortText)
{
    // Fewer than three parts leave the place untouched, and a fourth part is dropped. Unreadable
    // or empty parts become 0 and fractions are cut, so "-1.9::3" gives -1:0:3. The separate S
    // value survives.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"3:45", "9:9:9"}, {"", "9:9:9"}, {"1:2:3:4", "1:2:3"}, {" 7 :x:2", "7:0:2"}, {"-1.9::3", "-1:0:3"}};
    for (const auto& [text, expected] : cases) {
        Location place(9, 9, 9);
        place.setS(4);
        place.setLocation(text);
        EXPECT_EQ(place.format(), expected);
        EXPECT_EQ(place.clone().getS(), 4);
        EXPECT_TRUE(place.equals(expected) && place == Location(expected));
    }
    EXPECT_FALSE(Location().equals("0:0"));
    EXPECT_TRUE(Location("3:45").isNowhere());
}

TEST(Assets, ACopyIsIndependentOfTheSharedResource)
{
    // 5e9 is more than 32 bits can hold and must come back unchanged.
    Assets::HH()->setStoreAmount(5e9);
    const auto copy = Assets::HH()->clone();
    EXPECT_TRUE(copy->equals(Assets::HH()));
    EXPECT_EQ(copy->getStoreAmount(), 5e9);
    copy->setStoreAmount(1);
    EXPECT_EQ(Assets::HH()->getStoreAmount(), 5e9);
}

} // namespace
} // namespace quarn
