/*
 * Keeps a list, its pager and an optional search box in step with answers that arrive later. A
 * request records its page and search text, and showRows() compares that page with the answer's
 * total to settle which page is listed. Programmatic changes to the widgets are made under
 * Silence, so that they don't trigger further requests.
 */
#include "game/view/common/PagedList.h"

#include "framework/easyui/Page.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"
#include "game/tools/SearchPanel.h"

#include <algorithm>

namespace quarn {

PagedList::PagedList(Sprite& clip, CellClass cell, Request request)
    : m_list(DataList::createDataListOnStage(clip.child("list"), cell))
    , m_page(Page::createPageOnStage(clip.child("page")))
    , m_emptyHint(clip.getChildByName("emptyTxt"))
    , m_request(std::move(request))
{
    m_list->setVerticalGap(8);
    m_page->addStateChangedListener({this, [this] { load(m_page->getIntValue()); }});
    if (DisplayObject* placed = clip.getChildByName("searchPanel")) {
        m_searchPanel = SearchPanel::create(placed);
        m_searchPanel->addSearchListener({this, &PagedList::restart});
        m_searchPanel->addResetListener({this, &PagedList::_onReset});
    }
    clear();
}

PagedList::~PagedList() = default;

std::string PagedList::searchText() const
{
    return m_searchPanel ? m_searchPanel->getSearchText() : "";
}

void PagedList::requireSearch(Callback<> onEmpty)
{
    m_onEmptySearch = std::move(onEmpty);
    // Runs after the callback is stored, because clear() then leaves the empty hint visible.
    clear();
}

void PagedList::ignoreReset()
{
    if (m_searchPanel)
        m_searchPanel->removeResetListener({this, &PagedList::_onReset});
}

void PagedList::load(int page, const std::string& search)
{
    if (m_onEmptySearch && search.empty()) {
        // The pager may already stand on the page the player chose, so it goes back to the listed
        // one.
        showPager(m_listedPage, m_totalPage);
        return m_onEmptySearch();
    }
    if (m_modal)
        Progress::open();
    ask(page, search);
}

void PagedList::restart()
{
    showPager(1, 1);
    load(1);
}

void PagedList::ask(int page, std::string search)
{
    m_askedPage = page;
    m_askedSearch = search;
    m_request(page, search);
}

void PagedList::clear()
{
    if (m_searchPanel) {
        // Unsilenced, this reset would reach _onReset(), which in search-only mode calls clear()
        // again.
        const Silence quiet(m_searchPanel);
        m_searchPanel->reset();
    }
    m_askedPage = m_listedPage = m_totalPage = 1;
    showPager(1, 1);
    setRows({});
    // Until the server has said so, nobody knows that there is nothing.
    if (m_emptyHint && !m_onEmptySearch)
        m_emptyHint->setVisible(false);
}

void PagedList::showRows(AnyList rows, int totalPage)
{
    m_totalPage = std::max(totalPage, 1);
    m_listedPage = std::min(m_askedPage, m_totalPage);
    // If page 5 was asked for and the answer is empty with 4 pages in all, page 4 becomes the
    // listed page and is asked for with the same search. A total of 0 counts as 1, so an empty
    // page 1 is not asked for again.
    const bool isPageGone = rows.empty() && m_askedPage > m_totalPage;
    showPager(m_listedPage, m_totalPage);
    setRows(std::move(rows));
    if (isPageGone)
        ask(m_totalPage, m_askedSearch);
    else
        Progress::close();
}

void PagedList::fail(const Notification& failure)
{
    // The listed page changes in showRows(), not when asking, so it still matches the rows on
    // show.
    showPager(m_listedPage, m_totalPage);
    Progress::close();
    MessageBox::open(failure.bodyText());
}

void PagedList::setRows(AnyList rows)
{
    if (m_emptyHint)
        m_emptyHint->setVisible(rows.empty());
    const Silence quiet(m_list);
    // Dropped before the new rows arrive, so that an old index does not carry over to a different
    // row.
    m_list->setSelectedIndex(-1);
    m_list->setListData(std::move(rows));
}

void PagedList::showPager(int page, int totalPage)
{
    const Silence quiet(m_page);
    m_page->setRange(1, page, 0, totalPage, false);
}

void PagedList::_onReset()
{
    if (m_onEmptySearch)
        clear();
    else
        restart();
}

} // namespace quarn
