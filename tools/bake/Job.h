#pragma once

#include <functional>
#include <string>

namespace bake {

/// One file to be made.
struct Job {
    std::string output;                ///< Relative to the output folder.
    std::string place;                 ///< The file and line that ask for it.
    std::string key;                   ///< Jobs with equal keys make equal bytes.
    std::function<std::string()> make; ///< Runs on any thread.
};

} // namespace bake
