/*
 * Shows the ReportSide that the opening notification carries, without a request of its own. The
 * screen writes name, spoils and technology levels itself and hands the participant to a
 * BattleRender, which builds one cell for each entry of armyData.
 */
#include "game/view/report/ReportArmyDetail.h"

#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/report/BattleReport.h"
#include "game/tools/Facilities.h"
#include "game/view/common/Marks.h"
#include "game/view/report/ReportRender.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

class BattleRender : public ReportRender {
public:
    explicit BattleRender(DisplayObject* pane)
        : ReportRender(pane, Library::create("Report_BattleArmyDetailArmyMC"))
        , m_cells(clip(), "a", "Report_BattleArmyDetailCellMC")
    {}

private:
    void doRender(const Any& data) override
    {
        // Cleared before the type is checked, so data that is no ReportSide leaves an empty column
        // and not the units of the participant shown before.
        m_cells.clear();
        if (const auto* participant = data.as<ReportSide>()) {
            for (const ReportArmy& unit : participant->armyData)
                fillArmyCell(m_cells.append(), unit);
        }
    }

    static void fillArmyCell(MovieClip& cell, const ReportArmy& unit)
    {
        LoadIcon::createLoadIconOnStage(cell.child("icon"), false)->load(iconPathOf(unit.army, "png"));
        cell.text("nameTxt")->setText(unit.army->getName());
        cell.text("amountTxt")->setNumber(unit.army->getAmount());
        cell.text("deadAmountTxt")->setText(lossText(unit.lost));
        showUnitMarks(*unit.army, cell.clip("level"), cell.text("attackAddTxt"), cell.text("hpAddTxt"));
    }

    Column m_cells;
};

} // namespace

ReportArmyDetail::ReportArmyDetail()
    : Screen("Report_BattleArmyDetailMC")
    , m_units(make<BattleRender>(clip().child("scrollPanel")))
{}

ReportArmyDetail::~ReportArmyDetail() = default;

void ReportArmyDetail::onOpen(const Notification& notification)
{
    const auto* participant = notification.body<ReportSide>();
    // Without a participant there is nothing to fill in, so the screen closes again.
    if (!participant)
        return close();
    const Player& player = *participant->player;
    field("nameTxt")->setText(concat(player.getName(), "[", player.getLocation().value_or(Location()).format(), "]"));
    field("winTxt")->setText(participant->win);
    // An empty text of spoils is replaced by a label of its own.
    clip().child("noWinTxt")->setVisible(participant->win.empty());
    // The position in techData picks the field: the first technology goes to techTxt0, the third
    // to techTxt2. The order of the list must therefore match the layout of the clip.
    for (int index = 0; const Tech* tech : participant->techData)
        field(concat("techTxt", index++))->setNumber(tech->getLevel());
    clip().child("emptyTxt")->setVisible(participant->armyData.empty());
    m_units->setData(*participant);
}

} // namespace quarn
