#pragma once

#include "game/lang/Locale.h"

namespace quarn {

/// Where the client asks for its texts. The first lookup of the run reads the Chinese table.
class LocaleManager {
public:
    LocaleManager() = delete;

    template<class... Args>
    static std::string getString(std::string_view stringID, const Args&... args)
    {
        return locale().getString(stringID, args...);
    }

    /// Replaces the table. One that is set before the first lookup gives way to the Chinese table.
    static void setLocale(Locale* locale);

    static std::vector<std::string> getStringIDArray() { return locale().getStringIDArray(); }
    static std::vector<std::string> getStringArray() { return locale().getStringArray(); }

private:
    static const Locale& locale();
};

} // namespace quarn
