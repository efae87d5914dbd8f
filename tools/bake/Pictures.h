#pragma once

#include "Files.h"
#include "Job.h"

#include <vector>

namespace bake {

/// The jobs for a folder of drawings: the entries of its manifests, and every drawing that stands on its own.
std::vector<Job> planPictures(const fs::path& folder, const Selection& selected);

} // namespace bake
