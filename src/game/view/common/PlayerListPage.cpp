/*
 * Connects a paged list to the two notifications that answer its request, and supplies handlers
 * that fetch the list again after an action.
 */
#include "game/view/common/PlayerListPage.h"

#include "game/model/core/Player.h"

namespace quarn {

PlayerListPage::PlayerListPage(DisplayObject* view, CellClass cell, const Source& source,
                               std::initializer_list<Interest> interests)
    : ClipMediator(view, interests)
    , m_players(make<PagedList>(clip(), cell, source.request))
{
    listen({{source.completed, {m_players, &PagedList::show<Player>}}, {source.failed, {m_players, &PagedList::fail}}});
}

NotificationHandler PlayerListPage::refreshing(std::string_view stringID)
{
    // The handler runs later, so it keeps its own copy of the text id.
    return {this, [this, id = std::string(stringID)] {
                Progress::close();
                m_players->refresh();
                if (!id.empty())
                    showMessage(id);
            }};
}

} // namespace quarn
