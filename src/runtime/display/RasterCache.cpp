/*
 * Keeps finished surfaces in one list ordered by last use, with a map that leads from content
 * number and pixel size to the list node. A lookup moves its node to the front, and an insertion
 * first drops nodes from the back until the newcomer fits. The byte total changes along with the
 * list and the map, and eviction relies on all three agreeing.
 */
#include "runtime/display/RasterCache.h"

#include "runtime/display/Stage.h"

#include <malloc.h>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>

namespace quarn {

namespace {

constexpr std::size_t ScreensOfBudget = 8;

using Key = std::tuple<std::uint64_t, int, int>;

// Carries its own key so that eviction, which starts from the list, can find the matching map
// node.
struct Entry {
    Key key;
    Surface surface;
};

struct Cache {
    using Index = std::map<Key, std::list<Entry>::iterator>;

    Cache()
    {
        // Left to itself, the allocator learns to keep freed pictures instead of giving their memory back.
        mallopt(M_MMAP_THRESHOLD, 2 << 20);
        mallopt(M_TRIM_THRESHOLD, 4 << 20);
        // Pictures are decoded on other threads too, and an arena of their own would keep what they leave.
        mallopt(M_ARENA_MAX, 1);
    }

    // The map node goes last, because the size and the list node are reached through it. Returns
    // the next position, which lets `forget` erase while it walks.
    Index::iterator erase(Index::iterator position)
    {
        bytes -= position->second->surface.byteSize();
        byUse.erase(position->second);
        return index.erase(position);
    }

    std::list<Entry> byUse; // the most recently used first
    Index index;
    std::size_t bytes = 0;
};

Cache& cache()
{
    static Immortal<Cache> instance;
    return *instance;
}

std::size_t budget()
{
    // Four bytes a pixel: a 640 x 960 screen gives 8 * 4 * 640 * 960 = 19,660,800 bytes, and a
    // smaller one counts as that size.
    const Stage& stage = Stage::instance();
    return ScreensOfBudget * 4 * std::max(stage.screenWidth(), Stage::DesignWidth)
           * std::max(stage.screenHeight(), Stage::DesignHeight);
}

} // namespace

std::uint64_t newContentId()
{
    static std::uint64_t last = 0;
    return ++last;
}

Surface RasterCache::find(std::uint64_t content, int width, int height)
{
    const auto found = cache().index.find({content, width, height});
    if (found == cache().index.end())
        return {};
    // Splicing relinks the node without moving it, so the iterator stored in the map stays valid.
    cache().byUse.splice(cache().byUse.begin(), cache().byUse, found->second);
    return found->second->surface;
}

std::size_t RasterCache::makeRoom(std::size_t bytes)
{
    const std::size_t before = cache().bytes;
    // Something larger than the whole budget empties the cache and ends the loop there; `put` then
    // stores it all the same.
    while (!cache().byUse.empty() && cache().bytes + bytes > budget())
        cache().erase(cache().index.find(cache().byUse.back().key));
    return before - cache().bytes;
}

void RasterCache::put(std::uint64_t content, const Surface& surface)
{
    const Key key{content, surface.width(), surface.height()};
    if (!surface || cache().index.contains(key))
        return;
    makeRoom(surface.byteSize());
    cache().byUse.push_front({key, surface});
    cache().index[key] = cache().byUse.begin();
    cache().bytes += surface.byteSize();
}

void RasterCache::forget(std::uint64_t content)
{
    // Keys sort by content first and no stored size is below 0 x 0, so all sizes of this content
    // follow from here.
    auto position = cache().index.lower_bound({content, 0, 0});
    while (position != cache().index.end() && std::get<0>(position->first) == content)
        position = cache().erase(position);
}

} // namespace quarn
