/*
 * Fills a placed clip with a report's header, name, origin and text, the text being set as HTML.
 */
#include "game/view/report/InfoViewer.h"

#include "framework/easyui/TextArea.h"
#include "game/model/core/report/InfoReport.h"

namespace quarn {

InfoViewer::InfoViewer(MovieClip* placed)
    : ReportViewer(placed)
    , m_content(TextArea::createTextAreaOnStage(clip().child("contentTxt")))
{}

InfoViewer::~InfoViewer() = default;

void InfoViewer::setReport(const InfoReport& report)
{
    showHeader(report);
    field("nameTxt")->setText(report.getName());
    field("fromLocTxt")->setText(report.getFromLoc());
    m_content->setHtmlText(Markup::trusted(report.getContent()));
    // The text area is reused, so without this a new report could start at the scroll position of
    // the last.
    m_content->moveVerticalTo(0);
}

} // namespace quarn
