/*
 * Gives records their ids, drawing on one counter when none is passed, and compares them.
 */
#include "game/model/core/BasicObject.h"

namespace quarn {

namespace {

int nextAutomaticID()
{
    static int counter = 0;
    return ++counter;
}

} // namespace

BasicObject::BasicObject(Value id, std::string name)
    : m_id(id.isNothing() ? Value(nextAutomaticID()) : std::move(id))
    , m_name(std::move(name))
{}

// Compares through the virtual `getName()`, so a subclass's displayed name counts, not the stored
// one.
bool BasicObject::equals(const BasicObject* target) const
{
    return target && m_id == target->m_id && getName() == target->getName();
}

std::string nameOf(const BasicObject* record)
{
    return record ? record->getName() : std::string();
}

} // namespace quarn
