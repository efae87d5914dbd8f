#include "framework/easyui/ScrollParts.h"

#include "framework/easyui/Adoption.h"
#include "framework/easyui/ScrollDragController.h"
#include "framework/easyui/ScrollMouseController.h"
#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"

namespace quarn {

ScrollParts::ScrollParts(Component* owner, DisplayObject* mc, std::string_view windowName,
                         ControllerClass controllerType)
{
    const bool touch = UIManager::isTouchMode();
    if (!controllerType)
        controllerType = touch ? controllerClass<ScrollDragController>() : controllerClass<ScrollMouseController>();

    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        const auto choose = [&](std::string_view direction) {
            DisplayObject* bar = parts->getChildByName(concat(direction, "ScrollBar"));
            DisplayObject* indicator = parts->getChildByName(concat(direction, "Indicator"));
            DisplayObjectUtils::destroyDisplayObject(touch ? bar : indicator);
            return touch ? indicator : bar;
        };
        viewport = Viewport::createViewportOnStage(parts->child(windowName));
        controller = controllerType();
        controller->initialize(owner, viewport, choose("horizontal"), choose("vertical"));
        background = parts->getChildByName("background");
    });
}

void ScrollParts::paint() const
{
    viewport->paintImmediately();
    if (background) {
        for (const Axis axis : {Axis{false}, Axis{true}})
            axis.setLength(background, 2 * axis.start(viewport) + axis.length(viewport) - axis.start(background));
    }
    controller->onPaint();
    moveYTo(viewport->getContent()->y());
}

void ScrollParts::destroy() const
{
    viewport->destroy();
    controller->destroy();
}

} // namespace quarn
