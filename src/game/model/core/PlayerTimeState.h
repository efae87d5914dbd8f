#pragma once

#include "game/model/core/BasicObject.h"

#include <cstdint>

namespace quarn {

/// How recently a player was active, with the colour in which lists show it.
class PlayerTimeState : public BasicObject {
public:
    static PlayerTimeState* TIME_IN1() { return getStateByID(0); }
    static PlayerTimeState* TIME_IN3() { return getStateByID(1); }
    static PlayerTimeState* TIME_IN7() { return getStateByID(2); }
    static PlayerTimeState* TIME_OVER7() { return getStateByID(3); }
    /// Null for an unknown number.
    static PlayerTimeState* getStateByID(int id);

    PlayerTimeState(int id, std::string name, std::uint32_t color)
        : BasicObject(id, std::move(name))
        , m_color(color)
    {}

    std::uint32_t getColor() const { return m_color; }

private:
    std::uint32_t m_color;
};

} // namespace quarn
