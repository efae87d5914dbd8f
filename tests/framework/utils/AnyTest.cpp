/*
 * Checks the value type that carries data of any kind to the widgets: how objects, numbers, texts
 * and plain structs are read back and compared. Reading as the wrong type gives null, not an
 * exception.
 */
#include "framework/utils/Any.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

struct Base : Object {};
struct Derived : Base {};
struct Row {
    int id;
};

TEST(Any, ObjectsAreReadAsAnyOfTheirClassesAndComparedByIdentity)
{
    const auto object = make<Derived>();
    // Stored through a Base reference, yet readable as Derived: the class of the object itself
    // decides.
    const Any any = Ref<Base>(object);
    EXPECT_EQ(any.as<Derived>(), object.get());
    EXPECT_EQ(Any(make<Base>()).as<Derived>(), nullptr);
    EXPECT_EQ(any.as<int>(), nullptr);
    EXPECT_TRUE(any == Any(object.get()));
    EXPECT_FALSE(any == Any(make<Derived>()));
    EXPECT_FALSE(Any(Ref<Base>()).hasValue());
}

TEST(Any, NumbersAndTextsAreOneKindEach)
{
    EXPECT_EQ(*Any(3U).as<double>(), 3);
    EXPECT_EQ(Any(2.9).valueOr(0), 2);
    EXPECT_EQ(Any(true).as<int>(), nullptr);
    EXPECT_EQ(*Any("a").as<std::string>(), "a");
    // The number 1 equals 1.0 but not the text "1", and false matches neither true nor null.
    const AnyList items{1, 0.5, "1", true, nullptr};
    EXPECT_EQ(items.indexOf(1.0), 0);
    EXPECT_EQ(items.indexOf(std::string_view("1")), 2);
    EXPECT_EQ(items.indexOf(false), -1);
    std::string texts;
    for (const Any& item : items)
        texts += item.toString() + ";";
    EXPECT_EQ(texts, "1;0.5;1;true;;");
}

TEST(Any, APlainValueOutlivesTheCopyThatItWasReadFrom)
{
    const AnyList items = std::vector<Row>{{4}, {5}};
    // The Any returned by itemAt is gone after this line; the row stays valid because the list
    // still holds it.
    const Row* row = items.itemAt(1).as<Row>();
    EXPECT_EQ(row->id, 5);
    EXPECT_EQ(items.indexOf(items.itemAt(1)), 1);
    EXPECT_FALSE(items.itemAt(2).hasValue());
    EXPECT_EQ(Any(std::vector<Row>{{1}}).as<std::vector<Row>>()->size(), 1U);
}

} // namespace
} // namespace quarn
