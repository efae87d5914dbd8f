#include "runtime/core/Error.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace quarn {

namespace {

std::atomic<int> faults = 0;

} // namespace

void trace(std::string_view line)
{
    static const bool enabled = std::getenv("QUARN_TRACE") != nullptr;
    if (enabled)
        fmt::print(stderr, "{}\n", line);
}

void reportFault(std::string_view description)
{
    ++faults;
    fmt::print(stderr, "quarn: fault: {}\n", description);
}

int takeFaultCount()
{
    return faults.exchange(0);
}

} // namespace quarn
