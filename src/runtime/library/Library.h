#pragma once

#include "runtime/display/MovieClip.h"

namespace quarn {

/// The symbols of `assets/symbols/`, by name; docs/symbols.md describes their format.
/// A bad layout, a missing picture or an unknown component is an `Error` that names the file and line.
class Library {
public:
    static Ref<MovieClip> create(std::string_view symbol);
    static bool has(std::string_view symbol);
    static std::vector<std::string> symbolNames();

    /// Adds or replaces a symbol from the text of a `<symbol>` element and returns its name. For tests and tools.
    static std::string define(std::string_view xml);
};

} // namespace quarn
