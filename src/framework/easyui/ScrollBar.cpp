/*
 * Builds a scroll bar from two arrow buttons, a track and a thumb, and turns pointer input into
 * values. A press on an arrow or the track fills m_hold, and the ticker then repeats its step
 * until the target is reached or the pointer lets go. The thumb is dragged through a listener on
 * the stage instead. paintUI() turns the value back into positions, and its m_trackLength and
 * m_thumbLength are what the pointer handlers calculate with.
 */
#include "framework/easyui/ScrollBar.h"

#include "framework/easyui/Adoption.h"
#include "framework/easyui/UIManager.h"
#include "framework/easyui/event/ReleaseEvent.h"
#include "framework/easyui/utils/ExtraMouseEvent.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

Ref<ScrollBar> ScrollBar::createScrollBarOnStage(DisplayObject* mc, bool vertical, double minimum, double value,
                                                 double extent, double maximum)
{
    auto bar = adopt<ScrollBar>(mc, vertical, minimum, value, extent, maximum);
    // Takes the thickness from the clip, in place of that of deBtn, which the constructor has set.
    bar->setSize(bar->axis().across(), bar->axis().across().length(mc));
    return bar;
}

ScrollBar::ScrollBar(DisplayObject* mc, bool vertical, double minimum, double value, double extent, double maximum)
    : AbstractScrollBar(vertical, minimum, value, extent, maximum)
    , m_ticker(make<easyui::Ticker>(INITIALDELAY, DELAY))
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_deBtn = Button::createButtonOnStage(parts->child("deBtn"));
        m_inBtn = Button::createButtonOnStage(parts->child("inBtn"));
        m_track = parts->child("track");
        m_thumb = placedAs<Sprite>(parts->child("thumb"));
        m_thumbLooks = {m_thumb->child("thumbNormal"), m_thumb->child("thumbRollover"), m_thumb->child("thumbPress")};
        m_thumbIcon = m_thumb->getChildByName("thumbIcon");
    });
    embed(mc);
    m_thumb->setMouseChildren(false);
    // All looks come off here; showThumb() keeps just the current one attached.
    for (DisplayObject* look : m_thumbLooks)
        m_thumb->removeChild(look);
    setSize(axis(), axis().length(mc));
    setSize(axis().across(), axis().across().length(m_deBtn));
    listen();
}

void ScrollBar::listen()
{
    const PointerTypes& types = PointerEvent::types();
    m_input.add(this, PointerEvent::WHEEL, {this, &ScrollBar::_onWheel});
    m_input.add(m_ticker, easyui::Ticker::TICKER, {this, &ScrollBar::_onHoldTick});

    ExtraMouseEvent::addReleaseEvent(m_track);
    // The arrows and the track share the hold handlers, which tell them apart by the event's
    // current target.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{m_deBtn, m_inBtn, m_track}) {
        m_input.add(part, types.press, {this, &ScrollBar::_onHoldPress});
        m_input.add(part, types.over, {this, &ScrollBar::_onHoldOver});
        m_input.add(part, types.out, {this, &ScrollBar::_onHoldOut});
        m_input.add(part, ReleaseEvent::RELEASE, {this, &ScrollBar::_onHoldRelease});
        m_input.add(part, ReleaseEvent::RELEASE_OUTSIDE, {this, &ScrollBar::_onHoldRelease});
    }
    m_input.add(m_track, types.move, {this, &ScrollBar::_onTrackMove});

    ExtraMouseEvent::addReleaseEvent(m_thumb);
    m_input.add(m_thumb, types.over, {this, [this] { showThumb(m_thumbIsPressed ? Pressed : Rollover); }});
    // While pressed, a thumb that the pointer has left shows the rollover look, not the normal
    // one.
    m_input.add(m_thumb, types.out, {this, [this] { showThumb(m_thumbIsPressed ? Rollover : Normal); }});
    m_input.add(m_thumb, types.press, {this, &ScrollBar::_onThumbPress});
    m_input.add(m_thumb, ReleaseEvent::RELEASE, {this, &ScrollBar::_onThumbRelease});
    m_input.add(m_thumb, ReleaseEvent::RELEASE_OUTSIDE, {this, &ScrollBar::_onThumbRelease});
}

void ScrollBar::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    m_deBtn->setEnabled(canScroll());
    m_inBtn->setEnabled(canScroll());
}

void ScrollBar::destroy()
{
    AbstractScrollBar::destroy();
    // The drag listener sits on the stage, not on a part of the bar, so it is taken off
    // separately.
    m_drag.clear();
    ExtraMouseEvent::removeReleaseEvent(m_track);
    ExtraMouseEvent::removeReleaseEvent(m_thumb);
    m_ticker->stop();
    m_deBtn->destroy();
    m_inBtn->destroy();
}

void ScrollBar::paintUI()
{
    m_deBtn->setEnabled(canScroll());
    m_inBtn->setEnabled(canScroll());
    m_thumb->setVisible(canScroll());

    const double trackStart = axis().length(m_deBtn);
    const double trackEnd = length() - axis().length(m_inBtn);
    // A bar 200 long with buttons of 20 has a track from 20 to 180, so 160. It is 0 when the
    // buttons leave no room.
    m_trackLength = std::max(trackEnd - trackStart, 0.0);
    m_deBtn->setPosition(0, 0);
    axis().setStart(m_track, trackStart);
    axis().setLength(m_track, m_trackLength);
    axis().setStart(m_inBtn, trackEnd);
    axis().across().setStart(m_inBtn, 0);
    if (!canScroll())
        return;
    axis().setStart(m_thumb, trackStart + thumbOffset(m_trackLength));
    axis().across().setStart(m_thumb, 0);
    m_thumbLength = thumbLength(m_trackLength);
    showThumb(m_thumbState);
}

// Swaps the look if the state changed, then fits it to the thumb's size in either case, so
// paintUI() can call it with the current state after a resize.
void ScrollBar::showThumb(ThumbState state)
{
    DisplayObject* look = m_thumbLooks[state];
    if (state != m_thumbState)
        m_thumb->removeChild(m_thumbLooks[std::exchange(m_thumbState, state)]);
    // At the bottom, so the icon stays in front of it.
    m_thumb->addChildAt(look, 0);
    look->setPosition(0, 0);
    const auto fit = [&](Axis direction, double size) {
        direction.setLength(look, size);
        if (m_thumbIcon)
            direction.setStart(m_thumbIcon, roundHalfUp((size - direction.length(m_thumbIcon)) / 2));
    };
    fit(axis(), m_thumbLength);
    fit(axis().across(), axis().across().length(m_deBtn));
}

// Turns a position along the bar into a whole value. With the track at 20, 200 long, a span of 400
// and minimum 0, position 70 gives 50 * 400 / 200 = 100. A track without length would divide by
// zero, so it gives the current value.
double ScrollBar::valueAt(double position) const
{
    if (m_trackLength <= 0)
        return getValue();
    return roundHalfUp((position - axis().start(m_track)) * span() / m_trackLength + getMinimum());
}

// Looks only in the direction of the hold: before the thumb when the step is negative, behind its
// end otherwise.
bool ScrollBar::isPointerBeyondThumb() const
{
    const double thumbStart = axis().start(m_thumb);
    return m_hold.changeValue < 0 ? pointer() < thumbStart : pointer() > thumbStart + m_thumbLength;
}

void ScrollBar::_onWheel(const PointerEvent& event)
{
    setValue(getValue() + (event.delta > 0 ? -m_blockIncrement : m_blockIncrement), false);
}

// Records part, step and target but moves nothing yet; the first step comes from a tick or from
// the release. The end target leaves room for the extent, as no greater value can be set.
void ScrollBar::_onHoldPress(const Event& event)
{
    const double unit = m_unitIncrement;
    const double block = m_blockIncrement;
    if (event.currentTarget() == m_deBtn)
        m_hold = {m_deBtn, -unit, getMinimum()};
    else if (event.currentTarget() == m_inBtn)
        m_hold = {m_inBtn, unit, getMaximum() - getExtent()};
    else
        m_hold = {m_track, pointer() < axis().start(m_thumb) ? -block : block, valueAt(pointer())};
    m_ticker->restart();
}

void ScrollBar::_onHoldOver(const Event& event)
{
    // With nothing held m_hold.part is empty, so merely hovering ends here.
    if (event.currentTarget() != m_hold.part || (m_hold.part == m_track && !isPointerBeyondThumb()))
        return;
    // The pointer has come back during a hold, so the steps resume without the long first delay.
    m_ticker->setInitialDelay(0);
    m_ticker->restart();
}

void ScrollBar::_onHoldOut()
{
    // m_hold stays, so that coming back can resume it.
    m_ticker->stop();
}

void ScrollBar::_onHoldTick()
{
    // Positive while the target still lies in the direction of the step. From 90 to 100 in steps
    // of 15 the value goes to 105, the product turns negative, and the next tick stops.
    const bool underWay = (m_hold.targetValue - getValue()) * m_hold.changeValue > 0;
    setAdjusting(underWay, false);
    if (underWay)
        setValue(getValue() + m_hold.changeValue, false);
    else
        m_ticker->stop();
}

void ScrollBar::_onHoldRelease()
{
    // Still in the first delay means a short press that no tick has served, so its single step is
    // made here, before m_hold is cleared.
    if (m_ticker->isInitial())
        setValue(getValue() + m_hold.changeValue, false);
    m_hold = {};
    m_ticker->setInitialDelay(INITIALDELAY);
    m_ticker->stop();
    setAdjusting(false, false);
}

void ScrollBar::_onTrackMove()
{
    // The target follows the pointer only ahead of the thumb; the direction chosen at the press
    // stays.
    if (m_hold.part == m_track && isPointerBeyondThumb())
        m_hold.targetValue = valueAt(pointer());
}

void ScrollBar::_onThumbPress()
{
    m_thumbIsPressed = true;
    showThumb(Pressed);
    // Remembers where the thumb was gripped, so it does not jump to put its start under the
    // pointer.
    m_dragOffset = pointer() - axis().start(m_thumb);
    // Listening on the stage keeps the drag going when the pointer slips off the thumb.
    m_drag.add(UIManager::getStage(), PointerEvent::types().move, {this, &ScrollBar::_onThumbMove});
    setAdjusting(true, false);
}

void ScrollBar::_onThumbMove()
{
    setValue(valueAt(pointer() - m_dragOffset), false);
}

void ScrollBar::_onThumbRelease(const Event& event)
{
    m_thumbIsPressed = false;
    // After a release outside, the pointer is no longer over the thumb.
    showThumb(event.type() == ReleaseEvent::RELEASE ? Rollover : Normal);
    m_drag.clear();
    setAdjusting(false, false);
}

} // namespace quarn
