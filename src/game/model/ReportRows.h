#pragma once

#include "game/model/core/report/Report.h"

// Reads reports: their headers in the various lists, and their details.

namespace quarn {

Ref<Report> readReportHeader(const Value& row);
Ref<Report> readNebulaReportHeader(const Value& row);
Ref<Report> readFriendReportHeader(const Value& row);

/// A new record of the kind that the header's letter asks for; null for a letter that the client does not know.
Ref<Report> readReportDetail(const Report& header, const Value& answer);

} // namespace quarn
