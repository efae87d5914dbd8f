/*
 * Shows a masked window onto a landscape that can be dragged. The figure layer's position is the
 * one record of the offset: reset() copies it to the picture and hides the figures outside the
 * window. A press adds move and release listeners to the stage, a move shifts the layer within its
 * limits and calls reset(), and the release takes the listeners off again.
 */
#include "game/view/main/Map.h"

#include "runtime/core/Strings.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

#include <algorithm>
#include <cmath>

namespace quarn::base {

namespace {

constexpr int BuildingCount = 20;
constexpr double ViewHeight = 612;
constexpr Point StartOffset{-662, -308};
/// A shorter move may still end as a tap on a figure.
constexpr double DragThreshold = 30;

Point wholePixels(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

Map::Map(MovieClip* layer)
    : m_layer(layer)
    , m_picture(Library::create("Main_BuildingBG"))
    , m_viewport{0, 0, static_cast<double>(Stage::instance().stageWidth()), ViewHeight}
{
    for (int id = 0; id < BuildingCount; ++id) {
        MovieClip* figure = layer->clip(concat('b', id));
        figure->gotoAndStop(2);
        // The bounds are taken after the change of frame, which may alter the figure's size, and
        // in the layer's own coordinates, so they stay right however the layer is moved.
        m_figures.push_back({figure, figure->getBounds(layer)});
    }

    const auto window = make<Shape>(m_viewport.width, m_viewport.height, Color{});
    addChild(window);
    setMask(window);
    addChild(m_picture);
    addChild(layer);
    layer->setPosition(StartOffset.x, StartOffset.y);
    addEventListener(PointerEvent::types().press, {this, &Map::_onPress});
    reset();
}

void Map::reset()
{
    m_picture->setPosition(m_layer->x(), m_layer->y());
    // This is the window in the layer's coordinates. At the starting offset of -662, -308 it
    // begins at 662, 308 and reaches down to 920.
    const Rect shown = m_viewport.translated(-m_layer->x(), -m_layer->y());
    for (const Figure& figure : m_figures)
        figure.clip->setVisible(figure.bounds.intersects(shown));
}

void Map::_onPress(const PointerEvent& event)
{
    m_lastPointer = wholePixels(event.stagePosition);
    // Listening on the stage lets the drag go on, and end, when the pointer has left the map.
    Stage::instance().addEventListener(PointerEvent::types().move, {this, &Map::_onMove});
    Stage::instance().addEventListener(PointerEvent::types().release, {this, &Map::_onRelease});
}

void Map::_onMove(const PointerEvent& event)
{
    const Point pointer = wholePixels(event.stagePosition);
    const double dx = pointer.x - m_lastPointer.x;
    const double dy = pointer.y - m_lastPointer.y;
    // While the children still take the mouse, no drag has begun. Small moves leave m_lastPointer
    // alone, so they add up from the press: 20 and then 15 the same way make 35 and start the
    // drag.
    if (isMouseChildren() && std::abs(dx) < DragThreshold && std::abs(dy) < DragThreshold)
        return;

    setMouseChildren(false);
    m_lastPointer = pointer;
    // With a window 800 wide and a picture of 2000, x stays between -1200 and 0, so no edge of the
    // picture comes inside the window. A picture smaller than the window would be held at 0.
    m_layer->setPosition(std::min(std::max(m_layer->x() + dx, m_viewport.width - m_picture->width()), 0.0),
                         std::min(std::max(m_layer->y() + dy, m_viewport.height - m_picture->height()), 0.0));
    reset();
}

void Map::_onRelease()
{
    setMouseChildren(true);
    Stage::instance().removeEventListener(PointerEvent::types().move, {this, &Map::_onMove});
    Stage::instance().removeEventListener(PointerEvent::types().release, {this, &Map::_onRelease});
}

} // namespace quarn::base
