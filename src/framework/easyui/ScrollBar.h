#pragma once

#include "framework/easyui/AbstractScrollBar.h"
#include "framework/easyui/Button.h"
#include "framework/easyui/utils/Ticker.h"

#include <array>

namespace quarn {

class PointerEvent;

/// The mouse's scroll bar: the arrows "deBtn" and "inBtn" and a "track", which repeat while they are held, and a
/// "thumb" to drag, which holds its looks "thumbNormal", "thumbRollover" and "thumbPress" and an optional "thumbIcon".
class ScrollBar : public AbstractScrollBar {
public:
    /// A held control steps after the first of these times, then again after each of the second.
    static constexpr int INITIALDELAY = 500;
    static constexpr int DELAY = 200;

    static Ref<ScrollBar> createScrollBarOnStage(DisplayObject* mc, bool vertical = true, double minimum = 0,
                                                 double value = 0, double extent = 0, double maximum = 0);
    explicit ScrollBar(DisplayObject* mc, bool vertical = true, double minimum = 0, double value = 0, double extent = 0,
                       double maximum = 0);

    /// The step of the arrows.
    void setUnitIncrement(int increment) { m_unitIncrement = increment; }
    int getUnitIncrement() const { return m_unitIncrement; }
    /// The step of the track and the wheel.
    void setBlockIncrement(int increment) { m_blockIncrement = increment; }
    int getBlockIncrement() const { return m_blockIncrement; }

    void setEnabled(bool enabled) override;
    void destroy() override;

protected:
    void paintUI() override;

private:
    enum ThumbState { Normal, Rollover, Pressed };

    /// A press on an arrow or the track, which steps toward a value while it lasts.
    struct Hold {
        DisplayObject* part = nullptr;
        double changeValue = 0;
        double targetValue = 0;
    };

    void listen();
    void showThumb(ThumbState state);
    double pointer() const { return axis().of(mousePosition()); }
    double valueAt(double position) const;
    bool isPointerBeyondThumb() const;

    void _onWheel(const PointerEvent& event);
    void _onHoldPress(const Event& event);
    void _onHoldOver(const Event& event);
    void _onHoldOut();
    void _onHoldTick();
    void _onHoldRelease();
    void _onTrackMove();
    void _onThumbPress();
    void _onThumbMove();
    void _onThumbRelease(const Event& event);

    Ref<Button> m_deBtn;
    Ref<Button> m_inBtn;
    Ref<DisplayObject> m_track;
    Ref<Sprite> m_thumb;
    std::array<Ref<DisplayObject>, 3> m_thumbLooks;
    Ref<DisplayObject> m_thumbIcon;
    ThumbState m_thumbState = Normal;
    bool m_thumbIsPressed = false;
    double m_trackLength = 0;
    double m_thumbLength = 0;
    double m_dragOffset = 0;
    int m_unitIncrement = 1;
    int m_blockIncrement = 5;
    Ref<easyui::Ticker> m_ticker;
    Hold m_hold;
    Subscriptions m_drag;
};

} // namespace quarn
