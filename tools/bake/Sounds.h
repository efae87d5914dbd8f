#pragma once

#include "Files.h"
#include "Job.h"

#include <vector>

namespace bake {

/// The jobs for a folder of scores, if there is one: NAME.xml becomes sound/NAME.ogg.
std::vector<Job> planSounds(const fs::path& folder, const Selection& selected);

} // namespace bake
