#pragma once

#include <string>
#include <vector>

namespace quarn::test {

/// What looks unfinished on the stage, a sentence each: a missing text, "NaN", a text that is cut off, and an enabled
/// button that is off the stage or covered by its own screen.
std::vector<std::string> auditStage();

} // namespace quarn::test
