#pragma once

#include <string_view>

namespace quarn {

/// True for a well-formed address that begins with "http://" or "https://".
bool isWebUrl(std::string_view url);

/// True for a web address on this very machine.
bool isLoopbackUrl(std::string_view url);

} // namespace quarn
