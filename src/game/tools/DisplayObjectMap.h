#pragma once

#include "runtime/display/DisplayObject.h"

namespace quarn {

/// Where screens publish their panels and controls, under keys such as "Console.tab", for the tutorial to point at.
class DisplayObjectMap {
public:
    DisplayObjectMap() = delete;

    /// Replaces what the key stood for.
    static void addDisplayObject(std::string_view key, DisplayObject* object);
    /// Null for a key that nobody has set.
    static DisplayObject* getDisplayObject(std::string_view key);
};

} // namespace quarn
