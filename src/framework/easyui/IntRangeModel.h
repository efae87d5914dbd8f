#pragma once

#include "framework/easyui/RangeModel.h"
#include "runtime/core/Numbers.h"

namespace quarn {

/// A range that rounds every argument to a whole number, halves upward.
class IntRangeModel : public RangeModel {
public:
    explicit IntRangeModel(double minimum = 0, double value = 0, double extent = 0, double maximum = 0)
        : RangeModel(roundHalfUp(minimum), roundHalfUp(value), roundHalfUp(extent), roundHalfUp(maximum))
    {}

protected:
    double admit(double number) const override { return roundHalfUp(number); }
};

} // namespace quarn
