/*
 * Finds pictures below the assets folder and keeps each loaded one in a table by its relative
 * path, which owns the object behind the returned pointer.
 */
#include "runtime/library/Pictures.h"

#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"

#include <algorithm>
#include <map>

namespace quarn {

namespace {

/// Pictures are baked at twice their design size.
constexpr int BakedDensity = 2;

bool staysInside(std::string_view path)
{
    // "../a" and "a/.b" are refused for their dots, and a zero byte because C file functions would
    // end the path there.
    return path.find('\0') == std::string_view::npos && std::ranges::none_of(split(path, "/"), [](const auto& step) {
               return step.empty() || step.starts_with('.');
           });
}

} // namespace

BitmapData* findPicture(std::string_view relativePath)
{
    static Immortal<std::map<std::string, Ref<BitmapData>, std::less<>>> known;
    if (const auto found = known->find(relativePath); found != known->end())
        return found->second;

    if (!staysInside(relativePath))
        return nullptr;
    const Ref<BitmapData> picture = BitmapData::fromFile(files::assetPath(relativePath), BakedDensity);
    // Misses are not stored, so a file that appears later can still be found.
    if (picture)
        known->insert_or_assign(std::string(relativePath), picture);
    return picture;
}

} // namespace quarn
