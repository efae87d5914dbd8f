#pragma once

#include "game/model/core/BasicObject.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace quarn {

// Helpers for the classes that own shared constants or a catalogue.

struct EnumerationValue {
    int id;
    std::string_view textID;
};

/// One record for each value, named from the language table.
std::vector<Ref<BasicObject>> makeEnumeration(std::initializer_list<EnumerationValue> values);

/// Null when no record has that id.
template<class T>
T* findByID(const std::vector<Ref<T>>& records, int id)
{
    for (const Ref<T>& record : records) {
        if (record->getID() == id)
            return record;
    }
    return nullptr;
}

} // namespace quarn
