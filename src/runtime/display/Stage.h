#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/events/PointerEvent.h"

namespace quarn {

/// The root of the display list, and the target of whatever hits nothing else. Input enters through `Input`, and a
/// `Renderer` draws it; whatever changes is drawn right after the event that changed it.
class Stage : public Sprite {
public:
    static constexpr int DesignWidth = 640;
    static constexpr int DesignHeight = 960;

    enum class ScaleMode { NoScale, ExactFit };

    static Stage& instance();

    /// The design size when stretched, else the screen's size.
    int stageWidth() const;
    int stageHeight() const;
    ScaleMode scaleMode() const { return m_scaleMode; }
    /// The stage is always aligned to the top left.
    void setScaleMode(ScaleMode mode);

    /// The real pixels that the host shows.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void setScreenSize(int width, int height);
    /// Real pixels to a stage pixel, on each axis.
    Point screenScale() const;

    /// Which family of pointer events the one pointer produces.
    InputMode inputMode() const { return m_inputMode; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }

    /// The text field that takes the keys, or null. It loses them when it leaves the stage.
    TextField* focus() const;
    void setFocus(TextField* field);

    /// What a pointer at this stage point would hit; the stage itself when nothing else.
    DisplayObject* targetAt(Point point);

    void markChanged() { m_changed = true; }
    /// Whether anything has changed since the last call.
    bool takeChanged() { return std::exchange(m_changed, false); }

private:
    friend class Immortal<Stage>;

    Stage();

    ScaleMode m_scaleMode = ScaleMode::NoScale;
    InputMode m_inputMode = InputMode::Mouse;
    int m_screenWidth = DesignWidth;
    int m_screenHeight = DesignHeight;
    WeakRef<DisplayObject> m_focus;
    bool m_changed = true;
};

} // namespace quarn
