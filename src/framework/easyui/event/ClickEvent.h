#pragma once

#include "runtime/events/PointerEvent.h"

namespace quarn {

/// A single or a double click on a tracked object. See `ExtraMouseEvent`.
class ClickEvent : public PointerEvent {
public:
    static constexpr std::string_view CLICK = "ClickEvent.click";
    static constexpr std::string_view DOUBLE_CLICK = "ClickEvent.doubleClick";

    using PointerEvent::PointerEvent;
};

} // namespace quarn
