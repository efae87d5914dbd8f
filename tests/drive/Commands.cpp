/*
 * Turns one line of text into a call on the driver and reports the outcome as a record. The line
 * is split at its first blank into a command and the rest, and the command decides whether the
 * rest is read as numbers, as a path with more text, or whole. Queries add their result to the
 * answer, and a standard exception on the way becomes an answer with `ok` false and the message.
 */
#include "drive/Commands.h"

#include "framework/easymvc/Sender.h"
#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace quarn::test {

namespace {

/// The first word, and what follows the blank after it.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text)
{
    // Without a blank, `find` gives the largest possible position, which both calls of `min` cut
    // down to the length: "pause" yields "pause" and an empty rest, while "fill name a b" yields
    // "fill" and "name a b".
    const std::size_t blank = std::min(text.find(' '), text.size());
    return {text.substr(0, blank), text.substr(std::min(blank + 1, text.size()))};
}

/// None unless the text is exactly so many numbers.
std::optional<std::vector<double>> readNumbers(std::string_view text, std::size_t count)
{
    std::vector<double> numbers;
    // Blanks in a row produce empty words, which are skipped, so "10  20" still counts as two
    // numbers.
    for (const std::string& word : split(text, " ")) {
        if (!word.empty())
            numbers.push_back(parseNumber(word));
    }
    // One word that comes out as NaN or infinite rejects the whole text, as does a number too many
    // or too few.
    const bool valid =
        numbers.size() == count && std::ranges::all_of(numbers, [](double n) { return std::isfinite(n); });
    return valid ? std::optional(numbers) : std::nullopt;
}

std::vector<double> requireNumbers(std::string_view text, std::size_t count)
{
    if (auto numbers = readNumbers(text, count))
        return *numbers;
    throw Error(concat("expected ", count, " number(s), not \"", text, '"'));
}

Key readKey(std::string_view name)
{
    static const std::map<std::string_view, Key> keys{
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right}, {"select-all", Key::SelectAll}};
    const auto found = keys.find(name);
    if (found == keys.end())
        throw Error(concat("unknown key ", name));
    return found->second;
}

Value listOfCalls(const std::vector<RemoteCall>& calls)
{
    Value list = Value::list();
    for (const RemoteCall& call : calls)
        list.push(Value::record({{"method", call.method}, {"args", Value::list(call.args)}}));
    return list;
}

void perform(Driver& driver, std::string_view command, std::string_view rest, Value& answer)
{
    const auto [path, more] = firstWord(rest);
    if (command == "wait") {
        driver.wait(toInt(requireNumbers(rest, 1)[0]));
    } else if (command == "tap") {
        // Two numbers make a point, as in "tap 120 80". Anything else, even "tap 120", is no error
        // here but goes to the driver whole, as text.
        const auto at = readNumbers(rest, 2);
        at ? driver.tap(Point{(*at)[0], (*at)[1]}) : driver.tap(rest);
    } else if (command == "tap-words") {
        driver.tapWords(path, more);
    } else if (command == "drag") {
        const auto at = requireNumbers(rest, 4);
        driver.drag({at[0], at[1]}, {at[2], at[3]});
    } else if (command == "swipe") {
        // The path ends at the first blank, so "swipe list 0 -200" passes on `list`, 0 and -200.
        const auto by = requireNumbers(more, 2);
        driver.swipe(path, by[0], by[1]);
    } else if (command == "type") {
        driver.type(rest);
    } else if (command == "fill") {
        driver.fill(path, more);
    } else if (command == "key") {
        driver.key(readKey(rest));
    } else if (command == "pause") {
        driver.pause();
    } else if (command == "resume") {
        driver.resume();
    } else if (command == "send") {
        Sender::getInstance().sendNotification(path, {}, more);
        driver.wait(100);
    } else if (command == "text") {
        answer.set("text", driver.text(rest));
    } else if (command == "count") {
        answer.set("count", driver.count(rest));
    } else if (command == "tree") {
        answer.set("tree", driver.tree(rest));
    } else if (command == "calls") {
        answer.set("calls", listOfCalls(driver.calls()));
    } else if (command == "audit") {
        const auto findings = driver.audit();
        answer.set("findings", Value::list({findings.begin(), findings.end()}));
    } else if (command == "shot") {
        driver.shot(std::string(rest));
    } else {
        throw Error(concat("unknown command ", command));
    }
}

} // namespace

Value runCommand(Driver& driver, std::string_view line)
{
    Value answer = Value::record({{"ok", true}});
    try {
        const auto [command, rest] = firstWord(line);
        perform(driver, command, rest, answer);
        // An exception that left a handler does not arrive here as one but only shows in this
        // count, so a command that ran to its end can still fail. What it had put into the answer
        // is then dropped.
        if (takeFaultCount() > 0)
            throw Error("an exception left a handler; see standard error");
    } catch (const std::exception& error) {
        return Value::record({{"ok", false}, {"error", error.what()}});
    }
    return answer;
}

} // namespace quarn::test
