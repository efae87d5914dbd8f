/*
 * Keeps the chat channels in one static table, so that an id leads to the same object each time
 * and channels compare by identity.
 */
#include "game/model/core/Chat.h"

#include "game/model/core/Enumeration.h"

namespace quarn {

BasicObject* Chat::getChannelByID(int id)
{
    static const auto values = makeEnumeration({
        {-1, "Chat.SYSTEM"},
        {0, "Chat.ZONGHE"},
        {1, "Chat.LEGION"},
        {2, "Chat.PLAYER"},
        {3, "Chat.LABA"},
    });
    return findByID(values, id);
}

void Chat::setType(int typeID)
{
    if (BasicObject* channel = getChannelByID(typeID))
        m_type = channel;
}

} // namespace quarn
