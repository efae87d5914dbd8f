#pragma once

#include "game/view/Screen.h"

namespace quarn {

class BattleViewer;
class DetectViewer;
class InfoViewer;
class NebulaViewer;
class Report;

/// Loads the report whose header opens it, and shows it in the viewer of its kind.
class ReportDetail : public Screen {
public:
    ReportDetail();
    ~ReportDetail() override;

    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override { removeViewers(); }

private:
    void removeViewers();
    /// False, and nothing happens, when the report is of another kind.
    template<class Kind, class Viewer>
    bool showAs(Viewer& viewer);

    void _onDetail(const Notification& answer);
    void _onShared();

    Ref<InfoViewer> m_info;
    Ref<DetectViewer> m_detect;
    Ref<BattleViewer> m_battle;
    Ref<NebulaViewer> m_nebula;
    Ref<Report> m_report;
};

} // namespace quarn
