#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace quarn::sandbox {

/// The chain of tasks that a new commander is led through.
enum class Tutorial { None, Short, Long };

/// As the command line names them.
inline std::map<std::string, Tutorial> tutorialNames()
{
    return {{"none", Tutorial::None}, {"short", Tutorial::Short}, {"long", Tutorial::Long}};
}

/// How a sandbox is set up.
struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// The folder of the saved world. Without one the world lasts only as long as the sandbox.
    std::string dataDir;
    /// Milliseconds since 1970, asked from the sandbox's own threads. Without one, real time.
    std::function<std::int64_t()> clock;
    /// Fixes every roll of chance in a new world; 0 makes each world differ.
    std::uint64_t seed = 0;
    /// New commanders start with a developed base, a moon, a colony, every unit and a full bag.
    bool veterans = false;
    /// Veterans have none. The programs ask for the short one unless they are told otherwise.
    Tutorial tutorial = Tutorial::None;
};

} // namespace quarn::sandbox
