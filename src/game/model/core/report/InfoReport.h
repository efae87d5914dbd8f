#pragma once

#include "game/model/core/report/Report.h"

namespace quarn {

/// A report that is only a text, written by the server in rich text.
class InfoReport : public Report {
public:
    using Report::Report;

    void setContent(std::string content) { m_content = std::move(content); }
    const std::string& getContent() const { return m_content; }

private:
    std::string m_content;
};

} // namespace quarn
