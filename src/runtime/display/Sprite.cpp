/*
 * Keeps a container's children in drawing order and moves them between parents and on and off the
 * stage. Additions go through `insertChild` and removals through `detachChild`; both update the
 * list and the parent pointer before `setOnStage` tells the subtree. Listeners run inside these
 * calls and may move or release objects, so references are held across them. Hit testing goes
 * through the children in the opposite order to drawing.
 */
#include "runtime/display/Sprite.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/DisplayList.h"
#include "runtime/display/Input.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace quarn {

namespace {

// Walks the path one name at a time: "row0/nameTxt" looks up row0 in the root, then nameTxt in
// row0. The steps before the last must be containers, and only the last has to be a `T`; a miss on
// the way ends in the same error as a miss at the end.
template<class T>
T* requirePart(const Sprite& root, std::string_view path, std::string_view kind)
{
    const Sprite* container = &root;
    DisplayObject* part = nullptr;
    for (const std::string& step : split(path, "/")) {
        part = container ? container->getChildByName(step) : nullptr;
        container = as<Sprite>(part);
    }
    if (auto* found = as<T>(part))
        return found;
    const std::string& owner = root.symbolName().empty() ? root.layoutName() : root.symbolName();
    throw Error(concat('"', owner, "\" has no ", kind, " \"", path, '"'));
}

// Lists a parent before its children, and holds each object so that a listener cannot free one
// still waiting its turn.
void listTree(DisplayObject& object, std::vector<Ref<DisplayObject>>& objects)
{
    objects.emplace_back(&object);
    if (const auto* container = as<Sprite>(&object)) {
        for (DisplayObject* child : container->children())
            listTree(*child, objects);
    }
}

} // namespace

Sprite::~Sprite()
{
    // A child can outlive the container through a reference held elsewhere, and must not keep a
    // pointer to it.
    for (DisplayObject* child : m_children)
        child->m_parent = nullptr;
}

void Sprite::addChild(DisplayObject* child)
{
    insertChild(child, MaxInt);
}

void Sprite::addChildAt(DisplayObject* child, int index)
{
    insertChild(child, index);
}

void Sprite::removeChild(DisplayObject* child)
{
    detachChild(child);
}

void Sprite::removeChildAt(int index)
{
    // The qualified call skips overrides, so the index counts the displayed children. Out of range
    // it yields null, which `detachChild` ignores.
    detachChild(Sprite::getChildAt(index));
}

void Sprite::removeChildren()
{
    const Ref<Sprite> self = this; // a child's listener may drop the container
    // The count is taken once, so children that listeners add meanwhile do not prolong the loop.
    for (int left = numChildren(); left > 0; --left)
        removeChildAt(0);
}

int Sprite::numChildren() const
{
    return static_cast<int>(m_children.size());
}

DisplayObject* Sprite::getChildAt(int index) const
{
    return index >= 0 && index < std::ssize(m_children) ? m_children[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_children, [&](const DisplayObject* child) { return child->name() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(const DisplayObject* child) const
{
    const auto found = std::ranges::find(m_children, child, &Ref<DisplayObject>::get);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool Sprite::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

DisplayObject* Sprite::child(std::string_view path) const
{
    return requirePart<DisplayObject>(*this, path, "part");
}

MovieClip* Sprite::clip(std::string_view path) const
{
    return requirePart<MovieClip>(*this, path, "clip");
}

TextField* Sprite::text(std::string_view path) const
{
    return requirePart<TextField>(*this, path, "text field");
}

void Sprite::startDrag()
{
    Input::setDragged(this);
}

void Sprite::stopDrag()
{
    if (Input::dragged() == this)
        Input::setDragged(nullptr);
}

Rect Sprite::contentBounds() const
{
    Rect bounds = m_hitArea;
    for (const DisplayObject* child : m_children)
        bounds = bounds.united(child->matrix().map(child->localBounds()));
    return bounds;
}

DisplayObject::Pick Sprite::pickContent(Point local)
{
    bool covered = m_hitArea.contains(local);
    // Goes from the topmost child down. A child that is covered but offers no target does not end
    // the search, so a lower sibling with a target still wins over the container.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        const Pick hit = (*child)->pick(local);
        if (hit.target && m_mouseChildren)
            return hit;
        // Also reached when a child had a target but `m_mouseChildren` is off; the container then
        // answers for it.
        covered = covered || hit.covered;
    }
    return {covered, covered && isMouseEnabled() ? this : nullptr};
}

void Sprite::collect(DisplayList& list, const DrawState& state)
{
    for (DisplayObject* child : m_children)
        list.addChild(*child, state);
}

void Sprite::insertChild(DisplayObject* child, int index)
{
    if (!child)
        throw Error("a display object's child cannot be null");
    // Refused before anything has changed, so the tree stays as it was. `contains` is true for the
    // object itself, so adding a container to itself fails here too.
    if (const auto* container = as<Sprite>(child); container && container->Sprite::contains(this))
        throw Error("a display object cannot be put inside itself");

    // Leaving the old parent runs listeners, which may drop the last other reference to this
    // container; the child's only owner may be the list it is erased from.
    const Ref<Sprite> self = this;
    const Ref<DisplayObject> pinned = child;
    while (child->m_parent && child->m_parent != this) // a listener may give it yet another parent
        child->m_parent->detachChild(child);
    // A move within the same parent skips `detachChild`, so no stage events are sent. The index
    // counts after the erasure: in A, B, C, moving A to 2 gives B, C, A.
    if (child->m_parent == this)
        m_children.erase(m_children.begin() + Sprite::getChildIndex(child));

    m_children.insert(m_children.begin() + std::clamp(index, 0, Sprite::numChildren()), pinned);
    child->m_parent = this;
    layoutChanged();
    // Comes last, so that listeners find the child already in its new place.
    setOnStage(*child, isOnStage());
}

void Sprite::detachChild(DisplayObject* child)
{
    if (!child || child->m_parent != this)
        return;
    const Ref<DisplayObject> pinned = child;
    m_children.erase(m_children.begin() + Sprite::getChildIndex(child));
    child->m_parent = nullptr;
    layoutChanged();
    // The subclass hears of the loss before any stage listener can move the child again.
    childRemoved(*child);
    setOnStage(*child, false);
}

void Sprite::setOnStage(DisplayObject& root, bool onStage)
{
    // Relies on a subtree sharing its root's flag. Nothing is sent when a child joins a container
    // that is off the stage itself.
    if (root.m_onStage == onStage)
        return;
    std::vector<Ref<DisplayObject>> objects;
    listTree(root, objects);
    // All flags change before the first `stageChanged`, and all of those run before the first
    // listener, so none of them sees a subtree that is half on the stage.
    for (DisplayObject* object : objects)
        object->m_onStage = onStage;
    for (DisplayObject* object : objects)
        object->stageChanged();

    const std::string_view type = onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE;
    for (DisplayObject* object : objects) {
        // An earlier listener may have moved it again, and then it has heard the newer news.
        if (object->m_onStage == onStage && object->hasEventListener(type)) {
            Event event(type);
            object->deliver(event);
        }
    }
}

} // namespace quarn
