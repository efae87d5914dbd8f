#pragma once

#include "runtime/core/Object.h"
#include "runtime/text/TextField.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

/// Writes rich text into a field, one character or one whole tag every 50 ms.
class Typewriter : public Object {
public:
    Typewriter(TextField* field, Callback<> onComplete);

    void type(const Markup& text);
    /// Shows the rest at once. Does nothing unless it is typing.
    void complete();
    /// Leaves the text unfinished.
    void stop() { m_timer.reset(); }

private:
    void _onTick();

    Ref<TextField> m_field;
    Callback<> m_onComplete;
    IntervalTimer m_timer{50, {this, &Typewriter::_onTick}};
    std::u32string m_text;
    std::size_t m_cursor = 0;
};

} // namespace quarn
