#pragma once

#include "framework/utils/Factory.h"
#include "runtime/events/EventDispatcher.h"

namespace quarn {

class Component;
class DisplayObject;
class Viewport;

/// Turns the player's input into positions of a viewport's content, and keeps the scroll parts in step.
class IScrollController : public EventDispatcher {
public:
    /// Follows every `moveTo`, every drag step and every change of `isAdjusting`.
    static constexpr std::string_view CHANGED = "changed";

    /// The two scroll parts are placed clips; either may be null.
    virtual void initialize(Component* owner, Viewport* viewport, DisplayObject* horizontalBar,
                            DisplayObject* verticalBar) = 0;
    /// The owner calls this at the end of each paint, when the sizes are known.
    virtual void onPaint() = 0;
    virtual void destroy() = 0;
    /// Places the content, clamped: a y of -100 shows it from 100 pixels down.
    virtual void moveTo(double x, double y) = 0;
    /// The player holds a scroll part, or the content is dragged or coasting.
    virtual bool isAdjusting() const = 0;

    void addStateChangedListener(const Listener& listener, int priority = 0)
    {
        addEventListener(CHANGED, listener, false, priority);
    }
    void removeStateChangedListener(const Listener& listener) { removeEventListener(CHANGED, listener); }
};

/// Null stands for the controller of the input mode.
using ControllerClass = Factory<IScrollController>;

template<class Controller>
ControllerClass controllerClass()
{
    return &construct<IScrollController, Controller>;
}

} // namespace quarn
