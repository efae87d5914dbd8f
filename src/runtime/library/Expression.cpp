/*
 * Fills the braces in a text: substitute() cuts out each pair, and evaluate() tries the inside as
 * a variable name, then as a comparison, then as arithmetic. Arithmetic is a recursive descent
 * parser in which sum(), product() and factor() eat m_rest from the front. A syntax error becomes
 * NaN, which evaluate() turns into an exception.
 */
#include "runtime/library/Expression.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <cmath>

namespace quarn {

namespace {

const std::string& valueOf(std::string_view name, const Variables& variables)
{
    const auto found = variables.find(trimWhitespace(name));
    if (found == variables.end())
        throw Error(concat("unknown variable \"", name, '"'));
    return found->second;
}

class Arithmetic {
public:
    Arithmetic(std::string_view source, const Variables& variables)
        : m_rest(source)
        , m_variables(variables)
    {}

    /// NaN when the source is no arithmetic.
    double result()
    {
        const double value = sum();
        return trimWhitespace(m_rest).empty() ? value : NaN;
    }

private:
    bool accept(std::string_view sign)
    {
        m_rest = trimWhitespace(m_rest);
        const bool found = m_rest.starts_with(sign);
        m_rest.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    double sum()
    {
        for (double value = product();;) {
            if (accept("+"))
                value += product();
            else if (accept("-"))
                value -= product();
            else
                return value;
        }
    }

    // Works from left to right, so 7 // 2 * 3 is 3 * 3 = 9. The double slash rounds down, while
    // the remainder takes the sign of the left side: -7 // 2 is -4, but -7 % 2 is -1.
    double product()
    {
        for (double value = factor();;) {
            // The double slash is tried ahead of the single one, which would otherwise take its
            // first half.
            if (accept("*"))
                value *= factor();
            else if (accept("//"))
                value = std::floor(value / factor());
            else if (accept("/"))
                value /= factor();
            else if (accept("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor()
    {
        if (accept("-"))
            return -factor();
        if (accept("(")) {
            const double value = sum();
            return accept(")") ? value : NaN;
        }
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" +-*/%()"));
        m_rest.remove_prefix(word.size());
        if (word.empty())
            return NaN;
        if (word.front() == '#')
            return static_cast<double>(decodeUtf8(valueOf(word.substr(1), m_variables)).size());
        // Digits and the decimal point sort no higher than '9', so a word that begins with one is
        // read as a number; a word that begins with a letter is a variable.
        return parseNumber(word.front() <= '9' ? word : valueOf(word, m_variables));
    }

    std::string_view m_rest;
    const Variables& m_variables;
};

std::string evaluate(std::string_view expression, const Variables& variables)
{
    // The whole text is looked up first, so a variable whose name contains a sign, such as a-b, is
    // not taken for a subtraction.
    if (const auto found = variables.find(expression); found != variables.end())
        return found->second;
    if (const auto sides = split(expression, "=="); sides.size() == 2)
        return valueOf(sides[0], variables) == trimWhitespace(sides[1]) ? "1" : "0";
    const double value = Arithmetic(expression, variables).result();
    if (!std::isfinite(value))
        throw Error(concat("cannot work out {", expression, '}'));
    return toText(value);
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Error(concat("a { is never closed in \"", text, '"'));
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), variables);
        // The search goes on behind the closing brace, so a brace inside a variable's value stays
        // plain text.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace quarn
