/*
 * Keeps a mail's type number beside the shared record for it, taken from a table built on first
 * use.
 */
#include "game/model/core/Mail.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

BasicObject* Mail::getTypeByID(int id)
{
    static const auto values = makeEnumeration({
        {1, "Mail.TYPE_PERSON"},
        {2, "Mail.TYPE_LEGION"},
        {3, "Mail.TYPE_SYSTEM"},
        {4, "Mail.TYPE_APPLY"},
    });
    return findByID(values, id);
}

void Mail::setTypeID(int typeID)
{
    // After 2 and then 9, the number is 9 while the type is still the record of 2.
    m_typeID = typeID;
    if (BasicObject* type = getTypeByID(typeID))
        m_type = type;
}

} // namespace quarn
