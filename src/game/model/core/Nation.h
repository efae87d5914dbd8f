#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// A faction of the nebula war: the pirates, or one of the two nations for which ships can be refitted.
class Nation : public BasicObject {
public:
    static Nation* HAIDAO();
    static Nation* BEIFANGDIGUO() { return getNationByID(1); }
    static Nation* ZIYOULIANMENG() { return getNationByID(2); }
    /// Null for any id but 1 and 2; never the pirates.
    static Nation* getNationByID(int id);

    explicit Nation(Value id = {}, std::string name = {}, std::string description = {});
};

} // namespace quarn
