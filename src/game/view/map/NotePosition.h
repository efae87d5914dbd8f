#pragma once

#include "framework/easyui/DataList.h"
#include "framework/easyui/Page.h"
#include "game/view/Screen.h"

namespace quarn {

/// The places that the commander has bookmarked, a page at a time. It opens on the page last viewed.
class NotePosition : public Screen {
public:
    NotePosition();

    void onOpen(const Notification&) override { load(); }

private:
    void load();
    void _onLoaded(const Notification& notification);
    void _onDeleted();
    void _onPick();

    Ref<DataList> m_list;
    Ref<Page> m_page;
};

} // namespace quarn
