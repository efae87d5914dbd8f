/*
 * Remembers where a placed object sits and removes it, so that a widget can take over both the
 * object and its place.
 */
#include "framework/easyui/Adoption.h"

namespace quarn {

Vacancy::Vacancy(DisplayObject* placed)
    : m_placed(placed)
    , m_parent(placed ? placed->parent() : nullptr)
{
    if (!m_parent)
        throw Error("only an object that has a parent can be adopted");
    // Place and index must be read before the removal, which ends the object's link to its parent.
    m_position = {placed->x(), placed->y()};
    m_index = m_parent->getChildIndex(placed);
    m_parent->removeChild(placed);
}

void Vacancy::fill(DisplayObject* widget) const
{
    widget->standFor(*m_placed);
    widget->setPosition(m_position.x, m_position.y);
    m_parent->addChildAt(widget, m_index);
}

} // namespace quarn
