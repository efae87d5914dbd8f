#pragma once

#include <cstdint>

// The colours that code gives to figures. All others are the layouts'.

namespace quarn {

/// Whatever falls short.
inline constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
/// A balance that does not.
inline constexpr std::uint32_t NORMAL_COLOR = 0x84F6FF;
/// A need that is met.
inline constexpr std::uint32_t MetColor = 0x94D0D1;

} // namespace quarn
