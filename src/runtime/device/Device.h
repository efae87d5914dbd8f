#pragma once

#include "runtime/core/Callback.h"

#include <string>

namespace quarn {

/// What the client asks of the machine as a whole: a folder for its data, the browser, and its own end.
class Device {
public:
    /// Where the local stores live: "quarn" in the user's data folder, unless another has been set.
    static const std::string& dataDir();
    static void setDataDir(std::string folder);

    /// Opens a page in the system's browser. Anything but an http or https address is refused.
    static bool openUrl(const std::string& url);
    /// Takes the place of the system's browser; null puts it back.
    static void setBrowser(Callback<const std::string&> browser);

    /// Asks the host to end the program once the current event is over.
    static void exit();
    static bool isExitRequested();
};

} // namespace quarn
