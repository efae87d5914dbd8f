/*
 * Writes a battle's result, place and spoils into a placed clip and passes the report on to a
 * PlayerRender for the two sides. The claim button sends the report that setReport last took.
 */
#include "game/view/report/BattleViewer.h"

#include "framework/easymvc/Sender.h"
#include "game/model/core/Constants.h"
#include "game/model/core/report/BattleReport.h"

namespace quarn {

BattleViewer::BattleViewer(MovieClip* placed)
    : SharingViewer(placed)
    , m_players(make<PlayerRender>(clip().child("scrollPanel")))
{
    Button::createButtonOnStage(clip().child("insuranceBtn"))->addActionListener({this, &BattleViewer::_onClaim});
}

void BattleViewer::setReport(BattleReport& report)
{
    // Has to precede any press of the claim button, as _onClaim sends what report() returns.
    takeReport(report);
    clip().child("attackWin")->setVisible(report.isAttackWin());
    clip().child("guardWin")->setVisible(report.isGuardWin());
    clip().child("noWin")->setVisible(report.isNoWinner());

    const Location place(report.getToLoc());
    // Coordinates 0 and 0 mark a battle in nebula space, which is named by the attacked user in
    // brackets instead of by its target.
    const bool isInNebulaSpace = place.getX() == 0 && place.getY() == 0;
    field("locTxt")->setText(isInNebulaSpace ? concat("[", report.getToUser(), "]") : targetOf(report));

    field("metalTxt")->setNumber(report.getWinMetal());
    field("crystalTxt")->setNumber(report.getWinCrystal());
    field("hhTxt")->setNumber(report.getWinHH());
    field("moonTxt")->setText(report.getMoon());
    field("peopleTxt")->setText(report.getPeople());
    field("relicTxt")->setText(report.getRelic());
    m_players->setData(&report);
}

void BattleViewer::_onClaim()
{
    Sender::getInstance().sendNotification(Constants::DO_CLAIMS, report());
}

} // namespace quarn
