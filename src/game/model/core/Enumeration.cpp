/*
 * Turns pairs of id and text key into records, in the order given, looking up each name once, at
 * creation.
 */
#include "game/model/core/Enumeration.h"

#include "game/lang/LocaleManager.h"

namespace quarn {

std::vector<Ref<BasicObject>> makeEnumeration(std::initializer_list<EnumerationValue> values)
{
    std::vector<Ref<BasicObject>> records;
    for (const auto& [id, textID] : values)
        records.push_back(make<BasicObject>(id, LocaleManager::getString(textID)));
    return records;
}

} // namespace quarn
