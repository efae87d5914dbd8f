/*
 * Writes stored amounts into the resource fields.
 */
#include "game/view/common/Stocks.h"

#include "game/model/core/Assets.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace quarn {

void showStocks(const Sprite& clip)
{
    // The id advances with the names, so the order of StockParts must follow the resource ids.
    for (int id = 0; const std::string_view part : StockParts)
        clip.text(concat(part, "Txt"))->setNumber(Assets::getAssetsByID(id++)->getStoreAmount());
}

} // namespace quarn
