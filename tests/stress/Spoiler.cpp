/*
 * Makes a damaged copy of an answer by walking its lists and records and replacing members by
 * chance. The kind of damage is fixed when the object is made. `spoil` and `spoilMember` call each
 * other down the tree, and `replace` picks the substitute. The draws come from one seeded
 * generator, so the order of calls matters for repeating a run.
 */
#include "stress/Spoiler.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <limits>

namespace quarn::test {

namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();
constexpr std::size_t HugeList = 150;
constexpr std::string_view Digits = "0123456789";

std::string hugeText()
{
    return join(std::vector<std::string>(100, "星<b>😀 [1:2:3]&#\n<a href='"), "|");
}

} // namespace

// Round 6 gives 6 % 4 = 2, `ExtremeNumbers`, and a rarity of 2 + 1 * 2 = 4. After 16 rounds the
// pairs repeat.
Spoiler::Spoiler(int round, int seed, std::set<std::string> spared)
    : m_damage(static_cast<Damage>(round % DamageCount))
    , m_rarity(2 + round / DamageCount % 4 * 2)
    , m_dice(seed)
    , m_spared(std::move(spared))
{}

Value Spoiler::spoil(const Value& good)
{
    if (!good.isList() && !good.isRecord())
        return good;
    Value spoilt = good.isList() ? Value::list() : Value::record();
    for (const Value& item : good.items()) {
        if (Value kept = spoilMember(item); !kept.isUndefined())
            spoilt.push(std::move(kept));
    }
    for (const auto& [name, member] : good.members()) {
        if (Value kept = m_spared.contains(name) ? spoil(member) : spoilMember(member); !kept.isUndefined())
            spoilt.set(name, std::move(kept));
    }
    return spoilt;
}

Value Spoiler::oddity()
{
    return replace(pick({1, "1", Value::list({1})}));
}

Value Spoiler::spoilMember(const Value& good)
{
    if (!good.isList() && !good.isRecord())
        return oneIn(m_rarity) ? replace(good) : good;
    // Seldom, since it hides whatever could have been damaged inside.
    return oneIn(4 * m_rarity) ? replace(good) : spoil(good);
}

Value Spoiler::replace(const Value& good)
{
    switch (m_damage) {
    case Retyped:
        return pick({nullptr, true, false, 0, 3, "", "3", "x", Value::date(NaN), Value::list(), Value::list({good}),
                     Value::record({{"0", good}})});
    case ExtremeNumbers:
        return extremeNumberFor(good);
    case ExtremeSizes:
        return extremeSizeFor(good);
    // `Dropped` ends here: the undefined value makes `spoil` leave the member out.
    default:
        return {};
    }
}

Value Spoiler::extremeNumberFor(const Value& good)
{
    const Value number = pick({NaN, -1, -1e308, 1e308, Endless, 0, 0.5, 99, 2147483647, -2147483648.0, 1e15});
    // Many texts are figures strung together, such as "1:100:4" or "f1#10#16@g0#4".
    std::string text = good.isText() ? good.text() : "";
    if (text.find_first_of(Digits) == std::string::npos)
        return number;
    // The start never lies beyond the last digit, so a figure is always found. In "1:100:4" a
    // start of 3 and the number 99 give "1:199:4".
    const std::size_t from = text.find_first_of(Digits, m_dice() % (text.find_last_of(Digits) + 1));
    return text.replace(from, text.find_first_not_of(Digits, from) - from, number.text());
}

Value Spoiler::extremeSizeFor(const Value& good)
{
    if (oneIn(2))
        return good.isList() ? Value::list() : good.isRecord() ? Value::record() : "";
    if (good.size() == 0)
        return hugeText();
    Value list = good;
    // An empty list has already left above, since `pick` would take a remainder by zero.
    while (list.size() < HugeList)
        list.push(pick(good.items()));
    return list;
}

} // namespace quarn::test
