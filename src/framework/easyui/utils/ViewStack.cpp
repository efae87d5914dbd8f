/*
 * Keeps all entries in m_childList, oldest first, and makes only the newest of them real children
 * of the sprite. Pushing detaches the lowest displayed entries once there are too many, and
 * removing one lets uncover bring hidden ones back underneath. Membership is decided by the list,
 * so an entry without a parent still belongs to the stack.
 */
#include "framework/easyui/utils/ViewStack.h"

#include "framework/easyui/Adoption.h"

#include <algorithm>

namespace quarn {

Ref<ViewStack> ViewStack::createViewStackOnStage(DisplayObject* mc)
{
    const Vacancy vacancy(mc);
    auto stack = make<ViewStack>();
    vacancy.fill(stack);
    return stack;
}

void ViewStack::setMaxNumChildren(int maxNumChildren)
{
    if (maxNumChildren <= 0 || maxNumChildren == m_maxNumChildren)
        return;
    m_maxNumChildren = maxNumChildren;
    hideAll();
    uncover();
}

void ViewStack::addChild(DisplayObject* child)
{
    if (!child)
        return;
    // Holds the child while takeOut drops the list's reference, which may be the last one.
    const Ref<DisplayObject> entry = child;
    // A child pushed again is moved to the top and not listed twice.
    takeOut(child);
    m_childList.push_back(entry);
    insertChild(child, getDisplayedNumChilren());
    // The constructor takes any number. A negative limit counts as 0 here, or the loop would go on
    // to ask for the front of an empty list.
    while (getDisplayedNumChilren() > std::max(m_maxNumChildren, 0))
        detachChild(children().front());
}

void ViewStack::removeChild(DisplayObject* child)
{
    if (!contains(child))
        return;
    takeOut(child);
    uncover();
}

void ViewStack::removeAll()
{
    m_childList.clear();
    hideAll();
}

void ViewStack::destroy()
{
    removeAll();
    removeFromParent();
}

DisplayObject* ViewStack::getChildAt(int index) const
{
    // An index out of range gives null, which removeChildAt passes to removeChild, where contains
    // turns it down.
    return index >= 0 && index < numChildren() ? m_childList[static_cast<std::size_t>(index)] : nullptr;
}

DisplayObject* ViewStack::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_childList, name, &DisplayObject::name);
    return found == m_childList.end() ? nullptr : *found;
}

int ViewStack::getChildIndex(const DisplayObject* child) const
{
    const auto found = std::ranges::find(m_childList, child, &Ref<DisplayObject>::get);
    return found == m_childList.end() ? -1 : static_cast<int>(found - m_childList.begin());
}

void ViewStack::takeOut(DisplayObject* child)
{
    // The entry must outlive its removal from the list, since its parent is read afterwards.
    const Ref<DisplayObject> entry = child;
    std::erase(m_childList, child);
    if (child->parent() == this)
        detachChild(child);
}

void ViewStack::hideAll()
{
    while (!children().empty())
        detachChild(children().back());
}

void ViewStack::uncover()
{
    // Goes from newest to oldest and inserts each at the bottom, which keeps the order. With A, B,
    // C, D, a limit of 3 and nothing displayed, it inserts D, C, B and shows B, C, D.
    for (int index = numChildren() - 1; index >= 0 && getDisplayedNumChilren() < m_maxNumChildren; --index) {
        // An entry with a parent is displayed here already or sits in another container. It is
        // passed over, and an older one may take the free place.
        if (DisplayObject* entry = getChildAt(index); entry && !entry->parent())
            insertChild(entry, 0);
    }
}

} // namespace quarn
