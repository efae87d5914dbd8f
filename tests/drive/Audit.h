#pragma once

#include <string>
#include <vector>

namespace quarn::test {

/// What looks unfinished on the stage, a sentence each: a missing text, "NaN", a text that is cut off, an enabled
/// button that is off the stage or covered by its own screen, and a tutorial pointer that lies, at any point of its
/// loop, over another text, button or list cell than the one that it points at.
std::vector<std::string> auditStage();

} // namespace quarn::test
