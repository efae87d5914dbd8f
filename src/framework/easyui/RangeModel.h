/*
 * Declares a range model whose setters share one path: admit() may alter an argument, and store()
 * keeps the numbers in order.
 */
#pragma once

#include "framework/easyui/IRangeModel.h"

namespace quarn {

/// A range of real numbers. A setter ignores an argument that is NaN.
class RangeModel : public IRangeModel {
public:
    /// Throws when the numbers make no range.
    explicit RangeModel(double minimum = 0, double value = 0, double extent = 0, double maximum = 0);

    void setMinimum(double minimum, bool programmatic = true) override;
    double getMinimum() const override { return m_range.minimum; }
    void setValue(double value, bool programmatic = true) override;
    double getValue() const override { return m_range.value; }
    void setExtent(double extent, bool programmatic = true) override;
    double getExtent() const override { return m_range.extent; }
    void setMaximum(double maximum, bool programmatic = true) override;
    double getMaximum() const override { return m_range.maximum; }
    void setAdjusting(bool adjusting, bool programmatic = true) override;
    bool isAdjusting() const override { return m_range.adjusting; }
    void setRange(double minimum, double value, double extent, double maximum, bool adjusting,
                  bool programmatic = true) override;

protected:
    /// What is stored for an argument.
    virtual double admit(double number) const { return number; }

private:
    // Once stored, minimum <= value, extent >= 0 and value + extent <= maximum hold.
    struct Range {
        double minimum;
        double value;
        double extent;
        double maximum;
        bool adjusting = false;

        // Compares all five fields, which lets store() tell whether anything changed.
        bool operator==(const Range&) const = default;
    };

    // Gives the stored number for NaN, otherwise what admit() makes of the argument.
    double admitOr(double number, double stored) const;
    // Takes a copy that may break the order, shrinks the extent or widens the limits around the
    // value, and tells listeners only of a difference.
    void store(Range range, bool programmatic);

    Range m_range;
};

} // namespace quarn
