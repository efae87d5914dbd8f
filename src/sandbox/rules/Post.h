#pragma once

#include "sandbox/world/World.h"

// Delivering mail and reports. A commander keeps the newest hundred of each.

namespace quarn::sandbox {

/// The client tells the kind of a mail by these.
inline constexpr const char* SystemSender = "系统";
inline constexpr const char* FriendRequestTitle = "申请好友";

/// Gives the mail its id, and the current time unless it has one. Neighbours throw theirs away.
void deliver(World& world, Commander& recipient, Mail mail);
void notify(World& world, Commander& recipient, std::string title, std::string content);

/// Likewise for a report.
void file(World& world, Commander& recipient, Report report);

} // namespace quarn::sandbox
