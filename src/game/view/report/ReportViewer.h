#pragma once

#include "framework/easyui/Button.h"
#include "game/model/core/report/Report.h"
#include "runtime/text/TextField.h"

namespace quarn {

/// Base of the pages of the report screen. Each shows one kind of report in a clip that starts off the display.
class ReportViewer : public Object {
public:
    void addToParent(Sprite& container) const { container.addChild(m_clip); }
    void removeAtParent() const;

protected:
    explicit ReportViewer(MovieClip* placed);

    MovieClip& clip() const { return *m_clip; }
    TextField* field(std::string_view name) const { return m_clip->text(name); }

    /// Fills "idTxt" and "timeTxt".
    void showHeader(const Report& report) const;
    /// "[place][user]" of the receiving side.
    static std::string targetOf(const Report& report);

private:
    Ref<MovieClip> m_clip;
};

/// A viewer whose "shareBtn" shows the report to the commander's friends.
class SharingViewer : public ReportViewer {
public:
    /// Only enables or disables the button.
    void setShared(bool enabled) const { m_shareBtn->setEnabled(enabled); }

protected:
    explicit SharingViewer(MovieClip* placed);

    Report* report() const { return m_report; }
    /// Keeps the report, and shows its header and whether it can be shared.
    void takeReport(Report& report);

private:
    void _onShare();

    Ref<Button> m_shareBtn;
    Ref<Report> m_report;
};

} // namespace quarn
