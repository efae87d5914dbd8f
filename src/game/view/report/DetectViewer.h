#pragma once

#include "game/view/report/ReportViewer.h"

namespace quarn {

class DetectReport;
class LoadIcon;
class ReportRender;
class Tab;

/// Shows what probes saw: the stock, and a table each of buildings, technologies, ships and defences.
class DetectViewer : public SharingViewer {
public:
    explicit DetectViewer(MovieClip* placed);
    ~DetectViewer() override;

    void setReport(DetectReport& report);

private:
    void showTable();

    Ref<LoadIcon> m_icon;
    Ref<Tab> m_tab;
    Ref<ReportRender> m_render;
};

} // namespace quarn
