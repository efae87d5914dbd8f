#pragma once

#include "drive/Driver.h"

namespace quarn::test {

/// Runs one line of a `quarn-drive` script (docs/testing.md lists the commands) and returns its answer:
/// a record with "ok", and either the command's results or "error".
Value runCommand(Driver& driver, std::string_view line);

} // namespace quarn::test
