/*
 * Rebuilds two columns of player cells, attackers and defenders, from the BattleReport given as
 * data. Each cell carries its own participant, which a tap sends on as the body of a notification.
 */
#include "game/view/report/PlayerRender.h"

#include "framework/easymvc/Sender.h"
#include "framework/easyui/utils/Icon.h"
#include "game/model/core/Constants.h"
#include "game/model/core/report/BattleReport.h"
#include "game/view/common/Presses.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

constexpr std::string_view PlayerCell = "Report_BattlePlayerCellMC";

} // namespace

PlayerRender::PlayerRender(DisplayObject* pane)
    : ReportRender(pane, Library::create("Report_BattlePlayerMC"))
    , m_attackers(clip(), "a", PlayerCell)
    , m_defenders(clip(), "g", PlayerCell)
{}

void PlayerRender::doRender(const Any& data)
{
    if (const auto* report = data.as<BattleReport>()) {
        showSide(m_attackers, report->getAttack());
        showSide(m_defenders, report->getGuard());
    }
}

void PlayerRender::showSide(Column& column, const std::vector<ReportSide>& participants)
{
    // Cells are appended below, so without clearing them the participants of the previous report
    // would stay.
    column.clear();
    for (const ReportSide& participant : participants) {
        const Player& player = *participant.player;
        MovieClip& cell = column.append();
        Icon::createIconOnStage(cell.child("icon"))->loadIcon(player.getPic());
        cell.text("nameTxt")->setText(player.getName());
        // A player without a location is shown with that of a default Location.
        cell.text("locTxt")->setText(concat("[", player.getLocation().value_or(Location()).format(), "]"));
        cell.text("rankTxt")->setText(nameOf(player.getRank()));
        // Captures a copy of the participant, because the tap comes long after the loop's
        // reference has ended.
        makePressable(cell, [participant] {
            Sender::getInstance().sendNotification(Constants::DO_REPORTARMYDETAIL, participant);
        });
    }
}

} // namespace quarn
