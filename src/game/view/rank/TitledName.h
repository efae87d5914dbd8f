#pragma once

#include <optional>
#include <string>

namespace quarn {

/// A player's name as rankings give it: "name" or "name(title)". The name itself may hold parentheses.
struct TitledName {
    explicit TitledName(const std::string& text);

    std::string name;
    std::optional<std::string> title;
};

} // namespace quarn
