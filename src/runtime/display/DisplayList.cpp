/*
 * Flattens a tree into its visible leaves, finds the rectangles that changed since the previous
 * list, and draws those alone. Building goes back and forth between the objects' collect and the
 * add methods here, which pass transform, alpha, tint and clip downwards. Decoding ahead and
 * painting share one walk over the area, so pictures hidden under something opaque are neither
 * decoded nor drawn.
 */
#include "runtime/display/DisplayList.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <functional>

namespace quarn {

namespace {

constexpr std::size_t MaxDamagedRects = 48;
/// An opaque bar of this height is worth drawing an area in bands for, to leave out what lies under it.
constexpr double MinBandHeight = 48;

void addDamage(std::vector<Rect>& damage, Rect rect)
{
    // Overlapping rectangles are merged, so that no pixel is drawn twice.
    for (auto other = damage.begin(); other != damage.end();) {
        // Once the list is full, a new rectangle is merged even with one it does not touch, so the
        // count never passes the limit.
        if (other->intersects(rect) || damage.size() >= MaxDamagedRects) {
            rect = rect.united(*other);
            damage.erase(other);
            // Starts over, because the grown rectangle may now reach one that was already passed:
            // a tall and a wide one joined cover a corner that neither had.
            other = damage.begin();
        } else {
            ++other;
        }
    }
    damage.push_back(rect);
}

} // namespace

void DisplayList::build(DisplayObject& root, const DrawState& state)
{
    m_items.clear();
    root.collect(*this, state);
}

void DisplayList::addChild(DisplayObject& child, const DrawState& parentState)
{
    if (!child.m_visible || child.m_isMask || child.m_alpha <= 0)
        return;
    DrawState state = parentState;
    state.matrix = child.matrix().then(parentState.matrix);
    state.alpha *= child.m_alpha;
    // Tints do not mix: the one nearest to the leaf replaces those further up, while alphas
    // multiply.
    if (child.m_tint.alpha > 0)
        state.tint = child.m_tint;
    if (child.m_mask)
        state.clip = state.clip.intersected(state.pixelBox(child.maskBounds()));
    if (!state.clip.isEmpty())
        child.collect(*this, state);
}

void DisplayList::addLeaf(DisplayObject& leaf, const DrawState& state)
{
    const Rect pixels = state.pixelBox(leaf.contentBounds()).intersected(state.clip);
    if (!pixels.isEmpty())
        m_items.push_back({&leaf, leaf.m_contentStamp, state, pixels});
}

// Each object remembers its position in the last list compared, and this call overwrites it, so
// call it once for each new list. Items match only in unchanged order: from A B C to A C, A
// matches, then C at 2 drops B as damage. Of the earlier list no object is touched, so those may
// be gone by now.
std::vector<Rect> DisplayList::differenceFrom(const DisplayList& earlier)
{
    std::vector<Rect> damage;
    std::size_t next = 0; // the earlier items before this one are accounted for
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addDamage(damage, earlier.m_items[next].pixels);
    };
    for (std::size_t position = 0; position < m_items.size(); ++position) {
        const Item& item = m_items[position];
        const std::size_t before = std::exchange(item.object->m_listPosition, position);
        if (before >= next && before < earlier.m_items.size() && earlier.m_items[before].content == item.content
            && earlier.m_items[before].state == item.state) {
            dropUpTo(before);
            ++next;
        } else {
            addDamage(damage, item.pixels);
        }
    }
    dropUpTo(earlier.m_items.size());
    return damage;
}

void DisplayList::decodeAhead(const std::vector<Rect>& areas) const
{
    // Most frames have nothing new to decode, which is quicker to find out than what lies hidden.
    const auto isNew = [&](const Item& item) {
        const auto* bitmap = as<const Bitmap>(item.object);
        return bitmap && std::ranges::any_of(areas, [&](const Rect& area) { return area.intersects(item.pixels); })
               && bitmap->decodingFor(item.state);
    };
    const auto first = std::ranges::find_if(m_items, isNew);
    // Fewer than two pictures gain nothing from decoding side by side; a single one is left to the
    // drawing.
    if (first == m_items.end() || std::find_if(first + 1, m_items.end(), isNew) == m_items.end())
        return;

    std::vector<BitmapData::Decoding> decodings;
    for (const Rect& area : areas) {
        visit(area, [&](const Item* item, const Rect&) {
            const auto* bitmap = item ? as<const Bitmap>(item->object) : nullptr;
            if (auto decoding = bitmap ? bitmap->decodingFor(item->state) : std::nullopt)
                decodings.push_back(*decoding);
        });
    }
    BitmapData::decodeTogether(std::move(decodings));
}

void DisplayList::paint(Canvas& canvas, const Rect& area, Color background) const
{
    visit(area, [&](const Item* item, const Rect& visible) {
        if (item) {
            // An item can reach into several bands. Without this clip it would be drawn whole in
            // each, and a translucent one would come out too strong.
            canvas.setClip(visible);
            item->object->paint(canvas, item->state);
        } else if (background.alpha > 0) {
            canvas.setClip(visible);
            canvas.fill(visible, background);
        }
    });
}

void DisplayList::visit(const Rect& area, const std::function<void(const Item*, const Rect&)>& draw) const
{
    if (area.isEmpty())
        return;
    // A cover must span the full width and be 48 pixels high, or as high as a lower area: one of
    // 30 needs all 30. A turned item would leave corners open.
    const auto hidesBand = [&](const Item& item) {
        const Rect band = item.pixels.intersected(area);
        return band.width == area.width && band.height >= std::min(area.height, MinBandHeight) && item.state.alpha >= 1
               && item.state.isUpright() && item.object->isOpaque();
    };
    const auto cover = std::find_if(m_items.rbegin(), m_items.rend(), hidesBand);
    const Rect band = cover == m_items.rend() ? area : cover->pixels.intersected(area);
    // With an area from 0 to 800 and a cover from 700 to 800, the part from 0 to 700 is visited on
    // its own and may find another cover. Without a cover both strips are empty, which ends the
    // recursion.
    visit({area.x, area.y, area.width, band.y - area.y}, draw);
    visit({area.x, band.bottom(), area.width, area.bottom() - band.bottom()}, draw);

    if (cover == m_items.rend())
        draw(nullptr, band);
    // The reverse iterator's base lies one past its item, so this starts at the cover itself; what
    // is below it is skipped.
    for (auto item = cover == m_items.rend() ? m_items.begin() : cover.base() - 1; item != m_items.end(); ++item) {
        const Rect visible = item->pixels.intersected(band);
        if (!visible.isEmpty())
            draw(&*item, visible);
    }
}

} // namespace quarn
