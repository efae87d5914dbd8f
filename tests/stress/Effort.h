#pragma once

#include <cstdlib>

namespace quarn::test {

/// How often a stress test repeats: a little in every run, and in full when QUARN_STRESS is set (see tools/stress).
inline int effort(int usual, int full)
{
    return std::getenv("QUARN_STRESS") ? full : usual;
}

} // namespace quarn::test
