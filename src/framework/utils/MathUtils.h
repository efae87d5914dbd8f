#pragma once

#include <vector>

namespace quarn {

/// Random draws.
class MathUtils {
public:
    /// For whole bounds, a whole number from `min` to `max`, both included.
    static double getRandom(double min, double max);

    /// Draws from 1 to 101 against weights in per cent; a draw beyond their sum gives index 0.
    static int getProbabilityIndex(const std::vector<double>& probabilityTable);

    template<class T>
    static T getProbabilityValue(const std::vector<T>& values, const std::vector<double>& probabilityTable)
    {
        const auto index = static_cast<std::size_t>(getProbabilityIndex(probabilityTable));
        return index < values.size() ? values[index] : T();
    }
};

} // namespace quarn
