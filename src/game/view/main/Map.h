#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/events/PointerEvent.h"

namespace quarn::base {

/// The home base: a view onto a larger landscape with the twenty buildings on it, which the player drags about.
/// Only the part of the picture that is in view is ever drawn, and the figures outside it are hidden.
class Map : public Sprite {
public:
    /// `layer` holds the figures "b0" to "b19".
    explicit Map(MovieClip* layer);

    /// Shows the view at the present offset again.
    void reset();

private:
    struct Figure {
        Ref<DisplayObject> clip;
        Rect bounds;
    };

    void _onPress(const PointerEvent& event);
    void _onMove(const PointerEvent& event);
    void _onRelease();

    Ref<MovieClip> m_layer;
    Ref<MovieClip> m_picture;
    Rect m_viewport;
    std::vector<Figure> m_figures;
    Point m_lastPointer;
};

} // namespace quarn::base
