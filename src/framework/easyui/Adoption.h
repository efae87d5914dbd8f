#pragma once

#include "runtime/core/Error.h"
#include "runtime/display/Sprite.h"

namespace quarn {

// How a widget takes the place of a clip that a layout has placed.

/// The place that an object has left in its parent.
class Vacancy {
public:
    /// Takes the object out of its parent, which it must have, and keeps it alive.
    explicit Vacancy(DisplayObject* placed);

    /// Puts the widget at the object's index and position.
    void fill(DisplayObject* widget) const;

private:
    Ref<DisplayObject> m_placed;
    Ref<Sprite> m_parent;
    Point m_position;
    int m_index = 0;
};

/// Builds `Widget(placed, args...)` in the place of `placed`.
template<class Widget, class... Args>
Ref<Widget> adopt(DisplayObject* placed, Args&&... args)
{
    const Vacancy vacancy(placed);
    auto widget = make<Widget>(placed, std::forward<Args>(args)...);
    vacancy.fill(widget);
    return widget;
}

/// Runs a constructor's look-up of named parts, and puts the heading before any error from it.
template<class LookUp>
auto findParts(LookUp lookUp, std::string_view heading = "初始化ui元素出错")
{
    try {
        return lookUp();
    } catch (const Error& cause) {
        throw Error(std::string(heading) + "\n" + cause.what());
    }
}

/// The placed object as the kind that a widget needs, or an `Error`.
template<class Kind>
Kind* placedAs(DisplayObject* placed)
{
    if (auto* wanted = as<Kind>(placed))
        return wanted;
    throw Error(placed ? "\"" + placed->name() + "\" is the wrong kind of object" : "the placed object is missing");
}

} // namespace quarn
