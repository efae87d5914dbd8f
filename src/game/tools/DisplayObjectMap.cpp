/*
 * Keeps one program-wide table of display objects by text key.
 */
#include "game/tools/DisplayObjectMap.h"

#include <map>

namespace quarn {

namespace {

auto& objects()
{
    static Immortal<std::map<std::string, Ref<DisplayObject>, std::less<>>> map;
    return *map;
}

} // namespace

void DisplayObjectMap::addDisplayObject(std::string_view key, DisplayObject* object)
{
    // The table holds a reference, so the object lives on until the key is set again.
    objects()[std::string(key)] = object;
}

DisplayObject* DisplayObjectMap::getDisplayObject(std::string_view key)
{
    const auto found = objects().find(key);
    return found == objects().end() ? nullptr : found->second.get();
}

} // namespace quarn
