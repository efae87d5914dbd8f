#pragma once

#include "game/view/Screen.h"

namespace quarn {

class PagedList;
class Tab;

/// The commander's reports: a tab for each kind, one server page at a time.
class ReportList : public Screen {
public:
    ReportList();
    ~ReportList() override;

    void onOpen(const Notification&) override;
    void onClose(const Notification&) override;

private:
    void ask(int page);
    void deletePage();

    void _onPage(const Notification& answer);
    void _onPageFailed(const Notification& failure);
    void _onPick();
    void _onDelete();

    Ref<Tab> m_tab;
    Ref<PagedList> m_reports;
    Ref<Button> m_deleteBtn;
    int m_askedPage = 1;
    /// The tab to which the listed rows belong.
    int m_listedTab = 0;
};

} // namespace quarn
