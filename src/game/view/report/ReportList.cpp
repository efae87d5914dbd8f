/*
 * Lists reports page by page, one kind to a tab, and deletes a whole page at a time. Opening, a
 * change of tab and a completed deletion make the PagedList load, which calls ask(). The answer
 * reaches _onPage, which records the tab as m_listedTab, or _onPageFailed, which returns to that
 * tab. m_askedPage carries the requested page over to the answer.
 */
#include "game/view/report/ReportList.h"

#include "framework/easyui/ListCell.h"
#include "framework/easyui/Tab.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/view/common/PagedList.h"

namespace quarn {

namespace {

constexpr int NebulaTab = 3;

struct ReportRow {
    Ref<Report> report;
    // The index of the tab under which the report was listed; it decides the texts of the cell and
    // the screen that a pick opens.
    int kind;
};

class ReportCell : public ListCell<ReportRow> {
public:
    ReportCell()
        : ListCell("Report_CellMC")
    {}

    void reset() override
    {
        // Hides the icon, because show() makes it visible again only for a cell that has a report.
        clip().child("readIcon")->setVisible(false);
        for (const char* name : {"nameTxt", "detailTxt", "timeTxt"})
            clip().text(name)->setText("");
    }

private:
    void show(const ReportRow& row) override
    {
        const Report& report = *row.report;
        clip().child("readIcon")->setVisible(true);
        // Frame 1 stands for a read report and frame 2 for an unread one.
        clip().clip("readIcon")->gotoAndStop(report.isRead() ? 1 : 2);
        clip().clip("kindIcon")->gotoAndStop(row.kind + 1);
        clip().text("timeTxt")->setText(report.getTime());
        if (row.kind == NebulaTab) {
            clip().text("nameTxt")->setText(LocaleManager::getString("Report.NEBULAREPORTNAME"));
            clip().text("detailTxt")->setText(report.getDescription());
        } else {
            clip().text("nameTxt")->setText(report.getName());
            clip().text("detailTxt")->setText(LocaleManager::getString("Report.REPORTDETAIL", report.getToLoc()));
        }
    }
};

} // namespace

ReportList::ReportList()
    : Screen("Report_MC", {{BattleProxy::GETLISTCOMPLETED, &ReportList::_onPage},
                           {BattleProxy::GETLISTFAILED, &ReportList::_onPageFailed},
                           {BattleProxy::DELETEFAILED, &ReportList::showFailure}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_reports(make<PagedList>(clip(), cellClass<ReportCell>(),
                                PagedList::Request{this, [this](int page, const std::string&) { ask(page); }}))
    , m_deleteBtn(button("deleteBtn", {this, &ReportList::_onDelete}))
{
    // Selected before the listener is added, so that building the screen requests nothing; the
    // first request is left to onOpen.
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({m_reports.get(), &PagedList::restart});
    m_reports->list()->addSelectionChangedListener({this, &ReportList::_onPick});
    m_deleteBtn->setEnabled(false);
    // Registered here and not with the others above, because the base class is constructed before
    // m_reports exists.
    listen({{BattleProxy::DELETESUCCESS, {m_reports.get(), &PagedList::refresh}}});
}

ReportList::~ReportList() = default;

void ReportList::onOpen(const Notification&)
{
    m_reports->reload();
}

void ReportList::onClose(const Notification&)
{
    m_reports->clear();
    m_deleteBtn->setEnabled(false);
}

void ReportList::ask(int page)
{
    // Kept for _onPage, which limits it to the pages left: if page 5 was asked for and 4 remain,
    // the list is told to expect page 4.
    m_askedPage = page;
    Model::battleProxy()->getReportList(page, m_tab->getSelectedIndex());
}

void ReportList::_onPage(const Notification& answer)
{
    const auto* page = answer.body<PagedResult<Report>>();
    if (!page)
        return;
    m_listedTab = m_tab->getSelectedIndex();
    std::vector<ReportRow> rows;
    for (const Ref<Report>& report : page->data)
        rows.push_back({report, m_listedTab});
    // An empty page leaves nothing to delete.
    m_deleteBtn->setEnabled(!rows.empty());
    // What the server answers for a page that a deletion took away stands for the last page.
    m_reports->expect(std::min(m_askedPage, page->totalPage));
    m_reports->showRows(rows, page->totalPage);
}

void ReportList::_onPageFailed(const Notification& failure)
{
    // Keeps the return to the listed tab from counting as a new choice, which would restart the
    // list and send another request.
    const Silence quiet(m_tab);
    m_tab->setSelectedIndex(m_listedTab);
    m_reports->fail(failure);
}

void ReportList::_onPick()
{
    if (const auto* row = m_reports->list()->getSelectedItem().as<ReportRow>())
        sendNotification(row->kind == NebulaTab ? Constants::DO_NEBULALIST : Constants::DO_REPORTDETAIL, row->report);
}

void ReportList::_onDelete()
{
    MessageBox::open(LocaleManager::getString("Report.DELETETIP"), MessageBox::BOTH, {this, &ReportList::deletePage});
}

void ReportList::deletePage()
{
    // Reads the rows when the deletion is confirmed, not when the button was pressed. The list may
    // be empty by then, and no request is sent.
    const AnyList rows = m_reports->list()->getListData();
    if (rows.empty())
        return;
    std::vector<Ref<Report>> reports;
    // The cast is dereferenced unchecked and relies on _onPage filling this list with nothing but
    // ReportRow items.
    for (int index = 0; index < rows.count(); ++index)
        reports.push_back(rows.itemAt(index).as<ReportRow>()->report);
    Progress::open();
    Model::battleProxy()->deleteReport(reports);
}

} // namespace quarn
