#pragma once

#include "framework/easymvc/Notification.h"
#include "framework/easyui/DataList.h"
#include "game/model/PagedResult.h"

namespace quarn {

class Page;
class SearchPanel;

/// A server's list, one page at a time. It adopts a clip's parts "list" and "page", and where they exist "searchPanel"
/// and the hint "emptyTxt". It asks whenever the player pages or searches, and keeps the pager on the page that is
/// listed: after a failure, and when a deletion has taken the last page away.
///
///     , m_mails(make<PagedList>(clip(), cellClass<MailCell>(), [](int page, const std::string&) { ... }))
///     listen({{GETLISTCOMPLETED, {m_mails, &PagedList::show<Mail>}}, {GETLISTFAILED, {m_mails, &PagedList::fail}}});
class PagedList : public Object {
public:
    /// Asks the server for a page, counted from 1, and for the text in the search box.
    using Request = Callback<int, const std::string&>;

    PagedList(Sprite& clip, CellClass cell, Request request);
    ~PagedList() override;

    DataList* list() const { return m_list; }
    /// The page that is listed.
    int page() const { return m_listedPage; }
    std::string searchText() const;

    /// Off, no request opens the busy popup.
    void setModal(bool modal) { m_modal = modal; }
    /// For a list that is only ever a search's results: with an empty box `onEmpty` runs in place of the request, and
    /// resetting the box empties the list.
    void requireSearch(Callback<> onEmpty);
    /// From now on, resetting the search box only clears its text.
    void ignoreReset();

    /// Opens the busy popup and asks.
    void load(int page) { load(page, searchText()); }
    void load(int page, const std::string& search);
    /// From page 1, as for another tab or search.
    void restart();
    /// The listed page again; `refresh` does without the busy popup.
    void reload() { load(m_listedPage); }
    void refresh() { ask(m_listedPage, searchText()); }
    /// Names the page of an answer that someone else has asked for.
    void expect(int page) { m_askedPage = page; }
    /// Shows the same rows afresh, where they are.
    void redraw() { m_list->setListData(m_list->getListData(), false); }
    /// No rows, page 1 of 1 and an empty search box.
    void clear();

    /// Handles an answer whose body is a `PagedResult<Item>`.
    template<class Item>
    void show(const Notification& answer)
    {
        if (const auto* result = answer.body<PagedResult<Item>>())
            showRows(result->data, result->totalPage);
    }
    void showRows(AnyList rows, int totalPage);
    /// Handles a failure: shows its text and keeps the rows.
    void fail(const Notification& failure);

private:
    void ask(int page, std::string search);
    void setRows(AnyList rows);
    void showPager(int page, int totalPage);
    void _onReset();

    Ref<DataList> m_list;
    Ref<Page> m_page;
    Ref<SearchPanel> m_searchPanel;
    Ref<DisplayObject> m_emptyHint;
    Request m_request;
    Callback<> m_onEmptySearch;
    bool m_modal = true;

    int m_askedPage = 1;
    std::string m_askedSearch;
    int m_listedPage = 1;
    int m_totalPage = 1;
};

} // namespace quarn
