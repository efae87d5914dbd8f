#pragma once

#include "game/lang/Locale.h"

namespace quarn {

/// The Simplified Chinese table, read from the files in `assets/lang/`.
class Chs : public Locale {
public:
    /// Throws an `Error` that names the file when one is missing or malformed.
    Chs();
};

} // namespace quarn
