/*
 * Reads and writes the desktop's clipboard through SDL while its video subsystem is up, and
 * otherwise a string held in the process; text put into one is not carried over to the other.
 */
#include "runtime/text/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace quarn {

namespace {

std::string& ownText()
{
    static std::string text;
    return text;
}

} // namespace

std::string Clipboard::text()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return ownText();
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::setText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
    else
        ownText() = text;
}

} // namespace quarn
