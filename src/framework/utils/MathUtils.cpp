/*
 * Draws random numbers and picks an index by weight.
 */
#include "framework/utils/MathUtils.h"

#include "runtime/core/Random.h"

#include <cmath>

namespace quarn {

double MathUtils::getRandom(double min, double max)
{
    return std::floor(Random::real() * (max - min + 1)) + min;
}

int MathUtils::getProbabilityIndex(const std::vector<double>& probabilityTable)
{
    double draw = getRandom(1, 101);
    for (std::size_t i = 0; i < probabilityTable.size(); ++i) {
        if (draw <= probabilityTable[i])
            return static_cast<int>(i);
        // With weights 30 and 70, a draw of 50 becomes 20 here and so picks index 1.
        draw -= probabilityTable[i];
    }
    return 0;
}

} // namespace quarn
