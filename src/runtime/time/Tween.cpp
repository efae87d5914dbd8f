/*
 * Runs each tween as a listener on the loop's display frames. The value is worked out afresh from
 * the loop time elapsed since construction, so a late frame makes a bigger jump but does not
 * lengthen the tween.
 */
#include "runtime/time/Tween.h"

#include <cmath>

namespace quarn {

double eased(Ease ease, double t)
{
    switch (ease) {
    case Ease::In:
        return t * t;
    case Ease::Out:
        return t * (2 - t);
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::Linear:
        break;
    }
    return t;
}

Ref<Tween> Tween::start(Options options)
{
    auto tween = make<Tween>(std::move(options));
    tween->m_self = tween;
    Loop::addFrameListener({tween, &Tween::step});
    return tween;
}

Tween::Tween(Options options)
    : m_options(std::move(options))
    , m_startTime(Loop::now())
{}

void Tween::cancel()
{
    Loop::removeFrameListener({this, &Tween::step});
    m_self = nullptr;
}

void Tween::step()
{
    if (!m_self)
        return; // cancelled earlier in this frame
    const auto elapsed = static_cast<double>(Loop::now() - m_startTime);
    // A duration of 0 goes straight to the end, without the division below.
    if (elapsed < m_options.duration) {
        m_options.onUpdate(
            std::lerp(m_options.from, m_options.to, eased(m_options.ease, elapsed / m_options.duration)));
        return;
    }
    // Leaves the frame list before the callbacks, so an exception in one of them cannot bring the
    // same ending again on the next frame.
    cancel();
    m_options.onUpdate(m_options.to);
    m_options.onComplete();
}

} // namespace quarn
