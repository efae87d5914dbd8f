#pragma once

#include "runtime/time/Loop.h"

namespace quarn {

enum class Ease { Linear, In, Out, InOut };

/// The share of the way covered at the share `t` of the time, both from 0 to 1.
double eased(Ease ease, double t);

/// Moves a number from one value to another over a time, one step a display frame.
/// It holds itself while it runs; keep the reference only to cancel it.
class Tween : public Object {
public:
    struct Options {
        double from = 0;
        double to = 1;
        double duration = 1000;
        Ease ease = Ease::Out;
        Callback<double> onUpdate;
        Callback<> onComplete;
    };

    static Ref<Tween> start(Options options);
    explicit Tween(Options options);

    /// Stops where it is, without completing.
    void cancel();

private:
    void step();

    Options m_options;
    Millis m_startTime;
    Ref<Tween> m_self;
};

} // namespace quarn
