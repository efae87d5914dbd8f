#include "runtime/display/DisplayList.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr std::size_t MaxDamagedRects = 48;

void addDamage(std::vector<Rect>& damage, Rect rect)
{
    // Overlapping rectangles are merged, so that no pixel is drawn twice.
    for (auto other = damage.begin(); other != damage.end();) {
        if (other->intersects(rect) || damage.size() >= MaxDamagedRects) {
            rect = rect.united(*other);
            damage.erase(other);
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

void DisplayList::paint(Canvas& canvas, const Rect& area, Color background) const
{
    const auto hides = [&](const Item& item) {
        return item.pixels.contains(area) && item.state.alpha >= 1 && item.state.isUpright() && item.object->isOpaque();
    };
    const auto cover = std::find_if(m_items.rbegin(), m_items.rend(), hides);
    if (cover == m_items.rend() && background.alpha > 0) {
        canvas.setClip(area);
        canvas.fill(area, background);
    }
    for (auto item = cover == m_items.rend() ? m_items.begin() : cover.base() - 1; item != m_items.end(); ++item) {
        const Rect visible = item->pixels.intersected(area);
        if (!visible.isEmpty()) {
            canvas.setClip(visible);
            item->object->paint(canvas, item->state);
        }
    }
}

} // namespace quarn
