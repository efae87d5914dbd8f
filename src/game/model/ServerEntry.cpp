/*
 * Converts a server entry between its wire record and the struct; writing starts from the members
 * of `source` and then sets the struct's own fields over them.
 */
#include "game/model/ServerEntry.h"

namespace quarn {

ServerEntry ServerEntry::fromValue(const Value& entry)
{
    // A flag may come as the text "0".
    const Value& recommend = entry["isRecommend"];
    // The argument of `number` is the fallback for text that is no number: "0" gives false, while
    // "true" falls back to 1.
    return {.id = entry["id"].integer(),
            .name = entry["name"].text(),
            .url = entry["url"].text(),
            .isRecommend = recommend.number(recommend == "true") != 0,
            .isSelected = entry["isSelected"].flag(),
            .source = entry};
}

Value ServerEntry::toValue() const
{
    Value entry = Value::record(source.members());
    entry.set("id", id).set("name", name).set("url", url);
    return entry.set("isRecommend", isRecommend).set("isSelected", isSelected);
}

} // namespace quarn
