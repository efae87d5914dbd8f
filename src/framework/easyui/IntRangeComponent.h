#pragma once

#include "framework/easyui/AbstractRangeComponent.h"
#include "runtime/text/TextField.h"

namespace quarn {

/// What the amount input, the stepper and the pager share: a range of whole numbers without extent, and a field in
/// which the player types one.
class IntRangeComponent : public AbstractRangeComponent {
public:
    void setExtent(double, bool = true) override {}
    double getExtent() const override { return 0; }
    void setRange(double minimum, double value, double extent, double maximum, bool adjusting,
                  bool programmatic = true) override;

    /// The value as a count or a page number; it saturates.
    int getIntValue() const;

protected:
    IntRangeComponent(double minimum, double value, double maximum);

    /// Makes it the digits field, which is emptied when it gets the focus showing 0.
    void useField(TextField* field);
    /// Null when the widget has none.
    TextField* field() const { return m_field; }

    /// The field's number, clamped into the range.
    double typedNumber() const;
    void showNumber(double number);
    /// Makes the typed number the value. Either way the field then shows the value.
    void commit();
    void showMinimumIfEmpty();

    /// Lets the wheel call `step` with 1 or -1, in mouse mode.
    void useWheel(const Callback<int>& step);

private:
    Ref<TextField> m_field;
};

} // namespace quarn
