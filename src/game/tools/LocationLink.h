#pragma once

#include "game/model/core/Location.h"
#include "runtime/text/Markup.h"

#include <optional>

namespace quarn {

class TextField;

/// Lets a tap on coordinates open the galaxy map there, or the nebula map for 0:0.
class LocationLink {
public:
    LocationLink() = delete;

    /// The whole field leads to one place, or for the moment nowhere.
    static void setLink(TextField* field, std::optional<Location> location);
    static void removeLink(TextField* field);

    /// Shows a text in which every "[x:y:z]" is a link. Another player's words come as `Markup(words)`.
    static void addTextLink(TextField* field, const Markup& text);
    static void removeTextLink(TextField* field) { removeLink(field); }
};

} // namespace quarn
