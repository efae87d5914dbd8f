#pragma once

#include "framework/easymvc/Mediator.h"
#include "framework/easyui/Tab.h"

namespace quarn {

/// A screen's strip "tab" with a mediator for each page. Only the selected page is on the stage, and so only it hears
/// notifications; choosing a tab opens its page.
class TabPages : public Object {
public:
    explicit TabPages(Sprite& frame);

    /// Builds the next tab's page over a part of the frame. The first is selected, but not opened.
    template<class PageMediator>
    Ref<PageMediator> add(std::string_view part)
    {
        const auto page = make<PageMediator>(m_frame->clip(part));
        addPage(page);
        return page;
    }

    Tab* tab() const { return m_tab; }
    /// Selects a tab without opening its page.
    void select(int index);
    /// Closes every page, then opens the selected one.
    void openSelected();

private:
    void addPage(Mediator* page);

    Ref<Sprite> m_frame;
    Ref<Tab> m_tab;
    std::vector<Ref<Mediator>> m_pages;
};

} // namespace quarn
