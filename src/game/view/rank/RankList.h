#pragma once

#include "framework/easyui/Tab.h"
#include "game/view/Screen.h"
#include "game/view/common/PagedList.h"

namespace quarn {

/// The server's rankings. A tab's index is the type of its ranking.
class RankList : public Screen {
public:
    RankList();

    void onOpen(const Notification&) override { m_tab->setSelectedIndex(0); }
    void onClose(const Notification&) override;

private:
    void request(int page, const std::string& name);
    void selectTab(int type);

    void _onPage(const Notification& answer);
    void _onFailed(const Notification& failure);
    void _onPick();

    Ref<Tab> m_tab;
    Ref<PagedList> m_rows;
    /// The ranking whose rows are listed, if any are.
    std::optional<int> m_listedType;
};

} // namespace quarn
