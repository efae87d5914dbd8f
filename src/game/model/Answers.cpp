/*
 * Tests the shape of a server answer and takes it apart into rows, pieces and a page count. The
 * proxies hand the tests to their requests to tell success from failure, and the readers build on
 * each other, with rows filtering what entries collects.
 */
#include "game/model/Answers.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <algorithm>

namespace quarn::answers {

bool isAnything(const Value&)
{
    return true;
}

bool isTrue(const Value& answer)
{
    return answer == true;
}

bool isNoRefusal(const Value& answer)
{
    return !answer.isText() && answer != false;
}

bool isText(const Value& answer)
{
    return answer.isText();
}

bool isList(const Value& answer)
{
    return answer.isList();
}

bool isRecord(const Value& answer)
{
    // The second test admits a list that also carries named members. An empty record passes, an
    // empty list does not.
    return answer.isRecord() || !answer.members().empty();
}

bool isCollection(const Value& answer)
{
    return answer.isList() || answer.isRecord();
}

bool isPage(const Value& answer)
{
    return isCollection(answer) || answer.isNothing();
}

bool isListPage(const Value& answer)
{
    return answer.isList() || answer.isNothing();
}

Value::Items entries(const Value& collection)
{
    Value::Items all = collection.items();
    for (const auto& [name, member] : collection.members()) {
        // This member is the page number that pageCount reads, not a row.
        if (name != "page")
            all.push_back(member);
    }
    return all;
}

Value::Items rows(const Value& collection)
{
    Value::Items records = entries(collection);
    std::erase_if(records, [](const Value& entry) { return !isRecord(entry); });
    return records;
}

Value fields(const Value& text, std::string_view separator)
{
    const std::vector<std::string> pieces = split(text.text(), separator);
    return Value::list({pieces.begin(), pieces.end()});
}

bool isOne(const Value& value)
{
    return value.integer() == 1;
}

int pageCount(const Value& answer)
{
    // A negative page counts as 0, and the upper limit keeps the addition from overflowing. A last
    // page of 4 gives 5 pages.
    return std::clamp(answer["page"].integer(), 0, MaxInt - 1) + 1;
}

} // namespace quarn::answers
