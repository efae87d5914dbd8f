#pragma once

namespace quarn {

/// Throws an `Error` that tells the player what to do when the assets or the typeface are missing.
void checkInstallation();

} // namespace quarn
