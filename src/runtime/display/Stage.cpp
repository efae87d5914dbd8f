/*
 * Holds the single root object, relates its coordinates to the screen's pixels and tracks the text
 * field that has the focus. A new scale mode or screen size raises the changed flag, which the
 * renderer takes and clears.
 */
#include "runtime/display/Stage.h"

#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

namespace quarn {

Stage::Stage()
{
    // The root has no parent to pass this on to it; `insertChild` hands it down to whatever is
    // added.
    m_onStage = true;
}

Stage& Stage::instance()
{
    static Immortal<Stage> stage;
    return *stage;
}

int Stage::stageWidth() const
{
    return m_scaleMode == ScaleMode::ExactFit ? DesignWidth : m_screenWidth;
}

int Stage::stageHeight() const
{
    return m_scaleMode == ScaleMode::ExactFit ? DesignHeight : m_screenHeight;
}

void Stage::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    markChanged();
}

void Stage::setScreenSize(int width, int height)
{
    // At least one pixel, since these can be the divisors in `screenScale`.
    m_screenWidth = std::max(width, 1);
    m_screenHeight = std::max(height, 1);
    markChanged();
}

Point Stage::screenScale() const
{
    // With `ExactFit`, a 1280 x 1440 screen gives 2 and 1.5; with `NoScale` both are 1.
    return {static_cast<double>(m_screenWidth) / stageWidth(), static_cast<double>(m_screenHeight) / stageHeight()};
}

TextField* Stage::focus() const
{
    return as<TextField>(m_focus.get());
}

void Stage::setFocus(TextField* field)
{
    // A field that takes no input or is off the stage counts as null, so passing one clears the
    // focus.
    const Ref<TextField> next = field && field->isInput() && field->isOnStage() ? field : nullptr;
    const Ref<TextField> last = focus();
    if (next.get() == last.get())
        return;

    const auto announce = [](TextField& subject, bool focused) {
        if (TextEditor* editor = subject.editor())
            editor->setFocused(focused);
        Event event(focused ? Event::FOCUS_IN : Event::FOCUS_OUT, true);
        subject.deliver(event);
    };
    // Changed before either event, so a `FOCUS_OUT` listener already sees the new field. That
    // listener may also move the focus on, hence the second check below.
    m_focus = next;
    if (last)
        announce(*last, false);
    if (next && focus() == next)
        announce(*next, true);
}

DisplayObject* Stage::targetAt(Point point)
{
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < stageWidth() && point.y < stageHeight();
    DisplayObject* target = inside ? pickContent(point).target : nullptr;
    return target ? target : this;
}

const PointerTypes& PointerEvent::types()
{
    return Stage::instance().inputMode() == InputMode::Touch ? TOUCH : MOUSE;
}

} // namespace quarn
