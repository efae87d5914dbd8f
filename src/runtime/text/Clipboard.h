#pragma once

#include <string>

namespace quarn {

/// The desktop's clipboard while there is a window, else one of the program's own.
class Clipboard {
public:
    static std::string text();
    static void setText(const std::string& text);
};

} // namespace quarn
