#pragma once

#include "framework/easyui/event/StateEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace quarn {

/// An observable bounded range: minimum <= value <= value + extent <= maximum. The extent is the size of a scroll bar's
/// window, and `adjusting` is set while the player holds a control. Each real change sends one `StateEvent`.
class IRangeModel : public StateSource<EventDispatcher> {
public:
    /// Pushes the value and the maximum up if it must.
    virtual void setMinimum(double minimum, bool programmatic = true) = 0;
    virtual double getMinimum() const = 0;
    /// Clamped into the range.
    virtual void setValue(double value, bool programmatic = true) = 0;
    virtual double getValue() const = 0;
    virtual void setExtent(double extent, bool programmatic = true) = 0;
    virtual double getExtent() const = 0;
    /// Pulls the value and the minimum down if it must.
    virtual void setMaximum(double maximum, bool programmatic = true) = 0;
    virtual double getMaximum() const = 0;
    virtual void setAdjusting(bool adjusting, bool programmatic = true) = 0;
    virtual bool isAdjusting() const = 0;
    /// Never moves the value: the bounds stretch to hold it.
    virtual void setRange(double minimum, double value, double extent, double maximum, bool adjusting,
                          bool programmatic = true) = 0;
};

} // namespace quarn
