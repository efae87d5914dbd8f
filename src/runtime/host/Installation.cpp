/*
 * Looks for the asset folders one by one and then for the font, and throws at the first that is
 * missing, so the player is told one thing to put right at a time.
 */
#include "runtime/host/Installation.h"

#include "runtime/core/Error.h"
#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextLayout.h"

namespace quarn {

void checkInstallation()
{
    for (const char* folder : {"kit", "symbols", "lang", "ui"}) {
        if (!files::exists(files::assetPath(folder)))
            throw Error(
                concat("The folder ", files::assetPath(folder), " is missing; assets/ belongs beside the program."));
    }
    if (!TextLayout::isFontInstalled())
        throw Error(concat("No Chinese font is installed; install ", TextLayout::fontName(), " (fonts-noto-cjk)."));
}

} // namespace quarn
