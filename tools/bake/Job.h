#pragma once

#include <functional>
#include <string>

namespace bake {

/// Whether an output, given relative to the output folder, is to be baked in this run.
using Selection = std::function<bool(const std::string&)>;

/// One file to be made.
struct Job {
    std::string output;                ///< Relative to the output folder.
    std::string place;                 ///< The file and line that ask for it.
    std::string key;                   ///< Jobs with equal keys make equal bytes.
    std::function<std::string()> make; ///< Runs on any thread.
};

} // namespace bake
