#pragma once

#include "game/view/report/ReportViewer.h"

namespace quarn {

class InfoReport;
class TextArea;

/// Shows a report that is only a text.
class InfoViewer : public ReportViewer {
public:
    explicit InfoViewer(MovieClip* placed);
    ~InfoViewer() override;

    void setReport(const InfoReport& report);

private:
    Ref<TextArea> m_content;
};

} // namespace quarn
