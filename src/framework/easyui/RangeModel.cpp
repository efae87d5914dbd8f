/*
 * Stores a range and repairs it after each change. A setter copies m_range, puts its admitted
 * argument in, moves the neighbours it should push, and hands the copy to store(), which restores
 * the order of the numbers and sends at most one event.
 */
#include "framework/easyui/RangeModel.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarn {

// Written as a negation so that a NaN also throws, since comparisons with NaN are false.
RangeModel::RangeModel(double minimum, double value, double extent, double maximum)
    : m_range{minimum, value, extent, maximum}
{
    if (!(minimum <= value && extent >= 0 && value + extent <= maximum))
        throw Error("数值范围出错！");
}

// In 0 to 10, a minimum of 12 lifts the value and, in store(), the maximum to 12.
void RangeModel::setMinimum(double minimum, bool programmatic)
{
    Range range = m_range;
    range.minimum = admitOr(minimum, range.minimum);
    range.value = std::max(range.value, range.minimum);
    store(range, programmatic);
}

void RangeModel::setValue(double value, bool programmatic)
{
    Range range = m_range;
    // The extent has to fit behind the value: in 0 to 100 with extent 20, 95 becomes 80.
    range.value = std::max(std::min(admitOr(value, range.value), range.maximum - range.extent), range.minimum);
    store(range, programmatic);
}

void RangeModel::setExtent(double extent, bool programmatic)
{
    Range range = m_range;
    range.extent = admitOr(extent, range.extent);
    store(range, programmatic);
}

void RangeModel::setMaximum(double maximum, bool programmatic)
{
    Range range = m_range;
    range.maximum = admitOr(maximum, range.maximum);
    range.minimum = std::min(range.minimum, range.maximum);
    range.value = std::min(range.value, range.maximum);
    store(range, programmatic);
}

void RangeModel::setAdjusting(bool adjusting, bool programmatic)
{
    Range range = m_range;
    range.adjusting = adjusting;
    store(range, programmatic);
}

// The minimum beats a smaller maximum. A given value is not clamped but widens the range: 0, 15,
// 0, 10 ends with maximum 15.
void RangeModel::setRange(double minimum, double value, double extent, double maximum, bool adjusting,
                          bool programmatic)
{
    minimum = admitOr(minimum, m_range.minimum);
    maximum = std::max(admitOr(maximum, m_range.maximum), minimum);
    value = admitOr(value, std::clamp(m_range.value, minimum, maximum));
    store({minimum, value, admitOr(extent, m_range.extent), maximum, adjusting}, programmatic);
}

double RangeModel::admitOr(double number, double stored) const
{
    return std::isnan(number) ? stored : admit(number);
}

void RangeModel::store(Range range, bool programmatic)
{
    range.minimum = std::min(range.minimum, range.value);
    range.maximum = std::max(range.maximum, range.value);
    if (range.value + range.extent > range.maximum)
        range.extent = range.maximum - range.value;
    range.extent = std::max(range.extent, 0.0);
    // Listeners run after the new range is stored, and a change of adjusting alone reaches them
    // too.
    if (std::exchange(m_range, range) != range)
        fireStateChanged(programmatic);
}

} // namespace quarn
