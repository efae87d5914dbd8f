#pragma once

#include "Files.h"
#include "Job.h"

#include <vector>

namespace bake {

/// Whether an output, given relative to the output folder, is to be baked in this run.
using Selection = std::function<bool(const std::string&)>;

/// The jobs for a folder of drawings: the entries of its manifests, and every drawing that stands on its own.
std::vector<Job> planPictures(const fs::path& folder, const Selection& selected);

} // namespace bake
