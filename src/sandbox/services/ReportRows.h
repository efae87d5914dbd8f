/*
 * Turns a report into the short record used for lists, without its detail. Nebula reports show
 * their title as the sender, others the place and user they came from; "position" repeats the
 * target place without the user.
 */
#pragma once

#include "sandbox/world/World.h"

namespace quarn::sandbox {

/// A report as its list and the refresh name it.
inline Value reportRow(const Report& report)
{
    const bool isNebula = report.category == Report::Category::Nebula;
    return Value::record({{"id", report.id},
                          {"type", report.letter},
                          {"title", report.title},
                          {"time", timeText(report.time)},
                          {"is_read", int{report.isRead}},
                          {"from", isNebula ? report.title : concat(report.from.text(), '(', report.fromUser, ')')},
                          {"to", concat(report.to.text(), '(', report.toUser, ')')},
                          {"position", report.to.text()}});
}

} // namespace quarn::sandbox
