#pragma once

#include "game/model/PagedResult.h"
#include "runtime/core/Value.h"

// How the proxies judge and take apart what the server answers. Nothing here fails on a value of the wrong shape.

namespace quarn::answers {

// The result tests.

bool isAnything(const Value& answer);
/// The flag true and nothing else.
bool isTrue(const Value& answer);
/// Anything but a text or the flag false.
bool isNoRefusal(const Value& answer);
bool isText(const Value& answer);
bool isList(const Value& answer);
/// Something with named members. Servers send records as associative lists too.
bool isRecord(const Value& answer);
/// A list or a record, empty or not.
bool isCollection(const Value& answer);
/// A collection, or null for an empty page.
bool isPage(const Value& answer);
/// A list, or null for an empty page.
bool isListPage(const Value& answer);

/// The items of a collection and then its members, without the one named "page".
Value::Items entries(const Value& collection);
/// Those entries that are records. Servers pad lists with empty texts and mix figures in with the rows.
Value::Items rows(const Value& collection);
/// The pieces of a text as a list, so that a missing piece reads as 0 or empty.
Value fields(const Value& text, std::string_view separator);
/// The wire's usual way to say yes.
bool isOne(const Value& value);
/// The answer names its last page, counted from 0.
int pageCount(const Value& answer);

/// What `read` makes of each row. A row for which it gives null is skipped.
template<class Read>
auto readRows(const Value& collection, Read read)
{
    std::vector<decltype(read(collection))> records;
    for (const Value& row : rows(collection)) {
        if (auto record = read(row))
            records.push_back(std::move(record));
    }
    return records;
}

/// Reads a paged answer whose rows stand in the answer itself, or under one member.
template<class Read>
auto pageOf(Read read, std::string_view member = {})
{
    return [read, member](const Value& answer) {
        return PagedResult{readRows(member.empty() ? answer : answer[member], read), pageCount(answer)};
    };
}

} // namespace quarn::answers
