/*
 * Requests the full report for the header it is opened with and shows the answer in one of four
 * viewers. The viewers are made once around clips of this screen, then detached and attached as
 * needed. m_report holds the current answer, from which both the choice of viewer and the reaction
 * to a share are made.
 */
#include "game/view/report/ReportDetail.h"

#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/model/core/report/DetectReport.h"
#include "game/model/core/report/InfoReport.h"
#include "game/model/core/report/NebulaReport.h"
#include "game/view/report/BattleViewer.h"
#include "game/view/report/DetectViewer.h"
#include "game/view/report/InfoViewer.h"
#include "game/view/report/NebulaViewer.h"

namespace quarn {

ReportDetail::ReportDetail()
    : Screen("Report_DetailMC", {{BattleProxy::GETDETAILCOMPLETED, &ReportDetail::_onDetail},
                                 {BattleProxy::SHARESUCCESS, &ReportDetail::_onShared},
                                 {BattleProxy::GETDETAILFAILED, &ReportDetail::showFailure},
                                 {BattleProxy::SHAREFAILED, &ReportDetail::showFailure}})
    , m_info(make<InfoViewer>(clip().clip("info")))
    , m_detect(make<DetectViewer>(clip().clip("detect")))
    , m_battle(make<BattleViewer>(clip().clip("battle")))
    , m_nebula(make<NebulaViewer>(clip().clip("nebula")))
{}

ReportDetail::~ReportDetail() = default;

void ReportDetail::onOpen(const Notification& notification)
{
    if (Report* header = notification.body<Report>()) {
        Progress::open();
        Model::battleProxy()->getReportDetail(header);
    }
}

void ReportDetail::removeViewers()
{
    m_info->removeAtParent();
    m_detect->removeAtParent();
    m_battle->removeAtParent();
    m_nebula->removeAtParent();
}

template<class Kind, class Viewer>
bool ReportDetail::showAs(Viewer& viewer)
{
    // The cast is the test of the kind: null means another one, and the viewer is left untouched.
    Kind* report = as<Kind>(m_report);
    if (report) {
        viewer.addToParent(clip());
        viewer.setReport(*report);
    }
    return report != nullptr;
}

void ReportDetail::_onDetail(const Notification& answer)
{
    Progress::close();
    // Detaches the viewer of the previous report, which may be of another kind and would otherwise
    // remain beside the new one.
    removeViewers();
    m_report = answer.body<Report>();
    // Stops at the first kind that fits, so at most one viewer is attached. The order matters
    // where one kind derives from another: the more specific must be tried first.
    if (showAs<NebulaReport>(*m_nebula) || showAs<BattleReport>(*m_battle) || showAs<DetectReport>(*m_detect)
        || showAs<InfoReport>(*m_info))
        Component::paintWithin(clip());
}

void ReportDetail::_onShared()
{
    showOutcome("Report.SHARESUCCESS");
    // Only the battle and detect viewers are SharingViewers, so other kinds have no state to
    // change here.
    if (as<BattleReport>(m_report))
        m_battle->setShared(false);
    else if (as<DetectReport>(m_report))
        m_detect->setShared(false);
}

} // namespace quarn
