/*
 * Ties a tab strip to page mediators by position: the page added first belongs to tab 0, the next
 * to tab 1.
 */
#include "game/view/common/TabPages.h"

namespace quarn {

TabPages::TabPages(Sprite& frame)
    : m_frame(&frame)
    , m_tab(Tab::createTabOnStage(frame.child("tab")))
{
    m_tab->setPanel(m_frame);
    // Selected before the listener is added, so that building the frame opens no page.
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({this, &TabPages::openSelected});
}

void TabPages::addPage(Mediator* page)
{
    if (!m_pages.empty())
        page->getViewComponent()->removeFromParent();
    m_tab->addTabChild(static_cast<int>(m_pages.size()), page->getViewComponent());
    m_pages.emplace_back(page);
}

void TabPages::select(int index)
{
    const Silence quiet(m_tab);
    m_tab->setSelectedIndex(index);
}

void TabPages::openSelected()
{
    // onClose() also reaches pages that were not open, so it must tolerate that.
    for (Mediator* page : m_pages)
        page->onClose();
    m_pages.at(static_cast<std::size_t>(m_tab->getSelectedIndex()))->onOpen();
}

} // namespace quarn
