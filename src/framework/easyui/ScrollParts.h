#pragma once

#include "framework/easyui/Component.h"
#include "framework/easyui/IScrollController.h"
#include "framework/easyui/Viewport.h"

namespace quarn {

/// The assembly inside every scrolled widget: a viewport, a controller over the clip's scroll bars (mouse) or
/// indicators (touch), and an optional "background".
struct ScrollParts {
    /// The clip's part `windowName` gives the viewport its place and size. The other mode's scroll parts are removed.
    ScrollParts(Component* owner, DisplayObject* mc, std::string_view windowName, ControllerClass controllerType);

    /// Lays everything out for the content's size, and clamps the content's position to it.
    void paint() const;
    void destroy() const;

    void moveXTo(double x) const { controller->moveTo(x, viewport->getContent()->y()); }
    void moveYTo(double y) const { controller->moveTo(viewport->getContent()->x(), y); }

    Ref<Viewport> viewport;
    Ref<IScrollController> controller;
    Ref<DisplayObject> background;
};

} // namespace quarn
