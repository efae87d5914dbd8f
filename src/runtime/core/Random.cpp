#include "runtime/core/Random.h"

#include <random>

namespace quarn {

namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void Random::seed(std::uint64_t seed)
{
    engine().seed(seed);
}

double Random::real()
{
    return static_cast<double>(engine()() >> 11) * 0x1p-53;
}

} // namespace quarn
