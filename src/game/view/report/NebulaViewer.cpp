/*
 * Shows a duel's name as HTML text and its round, and leaves the participants to a PlayerRender
 * that takes the whole report.
 */
#include "game/view/report/NebulaViewer.h"

#include "game/model/core/report/NebulaReport.h"

namespace quarn {

NebulaViewer::NebulaViewer(MovieClip* placed)
    : ReportViewer(placed)
    , m_players(make<PlayerRender>(clip().child("scrollPanel")))
{}

void NebulaViewer::setReport(NebulaReport& report)
{
    field("contentTxt")->setHtmlText(Markup::trusted(report.getName()));
    field("roundTxt")->setNumber(report.getRound());
    m_players->setData(&report);
}

} // namespace quarn
