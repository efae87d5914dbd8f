/*
 * Pins down the edge cases of dynamic values, of reading and rounding numbers, and of turning both
 * numbers and raw bytes into text.
 */
#include "runtime/core/Value.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn {
namespace {

TEST(Value, ReadingWhatIsNotThereGivesUndefined)
{
    // Keys and indices may come as text or number: "0" finds the first row and 7 finds the member
    // "7". Row 2 is past the end, and looking further into undefined stays undefined.
    const Value answer = Value::record({{"rows", Value::list({1, "2"})}, {"7", true}});
    EXPECT_EQ(answer["rows"][1].integer(), 2);
    EXPECT_EQ(answer["rows"]["0"], Value(1));
    EXPECT_EQ(answer[7], Value(true));
    EXPECT_TRUE(answer["rows"][2]["deeper"][-1].isUndefined());
    EXPECT_EQ(answer["none"].number(5), 5);
    EXPECT_EQ(Value("word").integer(-1), -1);
    EXPECT_EQ(Value(nullptr).text(), "");
}

TEST(Value, ChangingACopyLeavesTheOriginal)
{
    const Value original = Value::record({{"a", 1}});
    Value copy = original;
    // The copy is stored inside itself as it was before this call, so no cycle arises and the
    // inner one has no "self".
    copy.set("a", "x\"\n").set("self", copy);
    EXPECT_EQ(original.toJson(), R"({"a":1})");
    EXPECT_EQ(copy["a"].toJson(), R"("x\"\n")");
    EXPECT_FALSE(copy["self"].has("self"));
}

TEST(Numbers, TextsAreReadWholeOrNotAtAll)
{
    // Blank text counts as 0, surrounding spaces are ignored, and an overflow gives infinity.
    const std::pair<const char*, double> numbers[]{{"", 0},     {" 12 ", 12},        {"-1.5e2", -150},
                                                   {"+.5", .5}, {"1e999", Infinity}, {"0xFF", 255}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(parseNumber(text), number) << text;
    for (const char* text : {"12a", "-", "--1", "nan", "inf", "0x", "1 2"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

TEST(Numbers, CutsSaturateAndHalvesRoundUp)
{
    EXPECT_EQ(toInt(NaN), 0);
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(MaxReal), MaxInt);
    EXPECT_EQ(toInt64(-Infinity), std::numeric_limits<std::int64_t>::min());
    // Halves go towards positive infinity, so -2.5 becomes -2. Adding 0.5 to 0.49999999999999994
    // already gives 1 in a double, so a plain floor of the sum would be wrong.
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    EXPECT_EQ(roundHalfUp(MaxReal), MaxReal);
}

TEST(Strings, NumbersPrintWithoutExponent)
{
    EXPECT_EQ(concat(1e21, " ", 0.1, " ", -0.0, " ", NaN, " ", true), "1000000000000000000000 0.1 0 NaN true");
    // The largest double has 309 digits, and the sign makes 310.
    EXPECT_EQ(toText(-MaxReal).size(), 310u);
}

TEST(Strings, BadUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(sanitizeUtf8("星😀"), "星😀");
    // A sequence cut short gives one replacement per byte, here two. The next ones are an overlong
    // zero and a surrogate, which UTF-8 forbids although their bits are well formed.
    EXPECT_EQ(sanitizeUtf8("a\xE6\x98"), "a\uFFFD\uFFFD");
    EXPECT_EQ(sanitizeUtf8("\xC0\x80"), "\uFFFD\uFFFD");
    EXPECT_EQ(sanitizeUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace quarn
