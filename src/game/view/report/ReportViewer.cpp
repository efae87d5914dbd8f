/*
 * Manages the clip of a report page and fills the parts that the pages share. A sharing page also
 * keeps the report last given to takeReport(), and its button sends that one to the battle proxy.
 */
#include "game/view/report/ReportViewer.h"

#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/plaf/Progress.h"

namespace quarn {

ReportViewer::ReportViewer(MovieClip* placed)
    : m_clip(placed)
{
    // m_clip still holds the clip when its parent lets go, so addToParent() can put it back later.
    removeAtParent();
}

void ReportViewer::removeAtParent() const
{
    if (Sprite* parent = m_clip->parent())
        parent->removeChild(m_clip);
}

void ReportViewer::showHeader(const Report& report) const
{
    field("idTxt")->setNumber(report.getID());
    field("timeTxt")->setText(report.getTime());
}

std::string ReportViewer::targetOf(const Report& report)
{
    return concat("[", report.getToLoc(), "][", report.getToUser(), "]");
}

SharingViewer::SharingViewer(MovieClip* placed)
    : ReportViewer(placed)
    , m_shareBtn(Button::createButtonOnStage(clip().child("shareBtn")))
{
    m_shareBtn->addActionListener({this, &SharingViewer::_onShare});
}

void SharingViewer::takeReport(Report& report)
{
    m_report = &report;
    showHeader(report);
    // A report that has been shared already leaves the button disabled.
    setShared(!report.isShared());
}

void SharingViewer::_onShare()
{
    Progress::open();
    Model::battleProxy()->shareReport(m_report);
}

} // namespace quarn
