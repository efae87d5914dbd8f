/*
 * Holds the current table in one static reference, which the first lookup fills with the Chinese
 * table.
 */
#include "game/lang/LocaleManager.h"

#include "game/lang/Chs.h"

namespace quarn {

namespace {

Ref<Locale>& current()
{
    static Immortal<Ref<Locale>> locale;
    return *locale;
}

} // namespace

void LocaleManager::setLocale(Locale* locale)
{
    // A null is ignored, so the table in use stays.
    if (locale)
        current() = locale;
}

const Locale& LocaleManager::locale()
{
    static bool init = false;
    if (!init) {
        current() = make<Chs>();
        init = true;
    }
    return *current();
}

} // namespace quarn
