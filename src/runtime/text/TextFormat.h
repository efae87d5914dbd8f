#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quarn {

enum class TextAlign { Left, Center, Right };

/// How text looks; what is not set is inherited. One typeface stands in for every face that the game names.
struct TextFormat {
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    /// Extra pixels under each line.
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    /// This format with whatever `other` sets put over it.
    TextFormat with(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

/// Formats by selector: a tag name ("body", "a") or a dot and a class name.
using StyleSheet = std::map<std::string, TextFormat, std::less<>>;

} // namespace quarn
