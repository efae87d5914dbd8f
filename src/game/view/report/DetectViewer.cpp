/*
 * Shows a probe report: its fleet and stock once, and the findings in one of four tables.
 * setReport stores the report and calls showTable, which a change of tab also calls. showTable
 * collects the selected tab's list as Findings and gives it to the render, which fills the
 * matching Table and puts that table's clip alone into the pane.
 */
#include "game/view/report/DetectViewer.h"

#include "framework/easyui/Tab.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/report/DetectReport.h"
#include "game/tools/Facilities.h"
#include "game/view/common/Marks.h"
#include "game/view/report/ReportRender.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

/// What the probes saw for one tab.
struct Findings {
    std::size_t tab;
    std::vector<Ref<Facility>> seen;
};

std::vector<Ref<Facility>> seenOn(int tab, const DetectReport& report)
{
    // Copies a list of a more specific type into one of Facility, so that one Table can show them
    // all. A missing list becomes an empty one, which lets callers test only for empty().
    const auto widen = [](const auto& list) {
        return list ? std::vector<Ref<Facility>>(list->begin(), list->end()) : std::vector<Ref<Facility>>();
    };
    switch (tab) {
    case 0:
        return widen(report.getBuildingList());
    case 1:
        return widen(report.getTechList());
    case 2:
        return widen(report.getFleetList());
    default:
        return widen(report.getGuardList());
    }
}

/// A table with a row for each type of one catalogue.
class Table {
public:
    explicit Table(std::string_view symbol)
        : m_clip(Library::create(symbol))
    {
        // The symbol itself tells how many rows there are: the search stops at the first missing
        // name, so rows must be numbered from 0 without a gap. Row 2 holds its icon as i2.
        for (int index = 0; m_clip->getChildByName(concat("row", index)); ++index)
            m_icons.push_back(LoadIcon::createLoadIconOnStage(m_clip->child(concat("row", index, "/i", index)), false));
    }

    MovieClip* clip() const { return m_clip; }

    // Visits every row of the symbol, since the table is reused between reports: with 8 rows and 3
    // findings, rows 0 to 2 are filled and rows 3 to 7 are cleared of their icons and hidden.
    void show(const std::vector<Ref<Facility>>& seen) const
    {
        for (std::size_t index = 0; index < m_icons.size(); ++index) {
            MovieClip& row = *m_clip->clip(concat("row", index));
            row.setVisible(index < seen.size());
            m_icons[index]->clear();
            if (index < seen.size())
                showRow(row, index, seen[index]);
        }
    }

private:
    void showRow(MovieClip& row, std::size_t index, const Facility* facility) const
    {
        // Children carry the row's index in their names, so row 2 has n2, txt2, attackAdd2 and
        // hpAdd2.
        const auto field = [&](std::string_view prefix) { return row.text(concat(prefix, index)); };
        m_icons[index]->load(iconPathOf(facility, "png"));
        field("n")->setText(facility->getName());
        // The same text holds the amount for an army and the level for a leveled facility; only
        // armies have unit marks.
        if (const auto* army = as<const Army>(facility)) {
            field("txt")->setNumber(army->getAmount());
            showUnitMarks(*army, row.clip(concat("l", index)), field("attackAdd"), field("hpAdd"));
        } else if (const auto* leveled = as<const LeveledFacility>(facility)) {
            field("txt")->setNumber(leveled->getLevel());
        }
    }

    Ref<MovieClip> m_clip;
    std::vector<Ref<LoadIcon>> m_icons;
};

class DetectReportRender : public ReportRender {
public:
    explicit DetectReportRender(DisplayObject* pane)
        : ReportRender(pane, make<Sprite>())
    {}

private:
    void doRender(const Any& data) override
    {
        // Takes out the table of the previous tab first, or two would lie in the pane together.
        // With empty findings the pane stays blank.
        clip().removeChildren();
        if (const auto* findings = data.as<Findings>(); findings && !findings->seen.empty()) {
            const Table& table = m_tables.at(findings->tab);
            table.show(findings->seen);
            clip().addChild(table.clip());
        }
    }

    // The order must match the cases of seenOn(), because Findings::tab is the index into this
    // array.
    std::array<Table, 4> m_tables{Table("Report_DetectBuildingMC"), Table("Report_DetectTechMC"),
                                  Table("Report_DetectFleetMC"), Table("Report_DetectGuardMC")};
};

} // namespace

DetectViewer::DetectViewer(MovieClip* placed)
    : SharingViewer(placed)
    , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_render(make<DetectReportRender>(clip().child("scrollPanel")))
{
    // Selected before the listener is added, so that showTable does not run until setReport has
    // supplied the report it dereferences.
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({this, &DetectViewer::showTable});
}

DetectViewer::~DetectViewer() = default;

void DetectViewer::setReport(DetectReport& report)
{
    // Comes before showTable(), which reads the report back through report().
    takeReport(report);
    field("locTxt")->setText(targetOf(report));

    const Fleet* probes = report.getSendFleet();
    m_icon->clear();
    m_icon->load(iconPathOf(probes, "png"));
    showUnitLevel(clip().clip("level"), *probes);
    field("amountTxt")->setNumber(probes->getAmount());
    field("lostAmountTxt")->setText(lossText(report.getLostAmount()));

    field("metalTxt")->setNumber(report.getMetal());
    field("crystalTxt")->setNumber(report.getCrystal());
    field("hhTxt")->setNumber(report.getHH());
    field("electricityTxt")->setNumber(report.getElectricity());
    // The selected tab carries over from the previous report, so its table has to be filled anew
    // here.
    showTable();
}

void DetectViewer::showTable()
{
    const int tab = m_tab->getSelectedIndex();
    const Findings findings{static_cast<std::size_t>(tab), seenOn(tab, *as<DetectReport>(report()))};
    clip().child("emptyTxt")->setVisible(findings.seen.empty());
    m_render->setData(findings);
}

} // namespace quarn
