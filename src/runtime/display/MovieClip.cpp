/*
 * Plays a timeline by showing and posing children for the current frame. Each placement has a slot
 * of the same index, which keeps its object between appearances. Jumps and `step` both end in
 * `show`, which arranges the children, then runs the frame's script, then sends the frame event.
 * The clip listens to the loop only while it plays, is on the stage and has more than one frame.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/display/Timeline.h"

#include <algorithm>

namespace quarn {

namespace {

const Timeline* emptyTimeline()
{
    static const Immortal<Timeline> timeline;
    return timeline.get();
}

} // namespace

MovieClip::MovieClip()
    : MovieClip(emptyTimeline())
{}

MovieClip::MovieClip(const Timeline* timeline)
    : m_timeline(timeline)
    , m_slots(timeline->placements.size())
    , m_playing(timeline->plays)
{
    // Sets up the first picture without running a script or sending a frame event.
    arrangeChildren();
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const
{
    return m_timeline->frameCount;
}

const std::vector<FrameLabel>& MovieClip::labels() const
{
    return m_timeline->labels;
}

std::string MovieClip::currentFrameLabel() const
{
    const auto found = std::ranges::find(labels(), m_frame, &FrameLabel::frame);
    return found == labels().end() ? "" : found->name;
}

int MovieClip::loop() const
{
    return m_timeline->loop;
}

void MovieClip::play()
{
    if (!std::exchange(m_playing, true))
        updateFrameListener();
}

void MovieClip::stop()
{
    if (std::exchange(m_playing, false))
        updateFrameListener();
}

void MovieClip::gotoAndStop(int frame)
{
    // The state changes before the frame is shown, so a script on that frame can still overrule it
    // with `play`.
    stop();
    show(frame);
}

void MovieClip::gotoAndStop(std::string_view label)
{
    gotoAndStop(frameOf(label));
}

void MovieClip::gotoAndPlay(int frame)
{
    play();
    show(frame);
}

void MovieClip::gotoAndPlay(std::string_view label)
{
    gotoAndPlay(frameOf(label));
}

void MovieClip::addFrameScript(int index, const Callback<>& script)
{
    // The index counts from 0 but frames from 1: index 4 runs on frame 5. A second script for an
    // index replaces the first.
    m_scripts[index] = script;
}

void MovieClip::stageChanged()
{
    if (m_playing)
        updateFrameListener();
}

void MovieClip::childRemoved(DisplayObject& child)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // A child that the timeline withdraws no longer shows on `m_frame`, which `show` has
        // already advanced. Any other removal is by code, and the slot is then left alone for
        // good.
        if (m_slots[i].object.get() == &child && m_timeline->placements[i].showsOn(m_frame))
            m_slots[i] = {.takenByCode = true};
    }
}

int MovieClip::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(labels(), label, &FrameLabel::name);
    // An unknown label means the current frame, so a jump to it only starts or stops the clip.
    return found == labels().end() ? m_frame : found->frame;
}

void MovieClip::show(int frame)
{
    // Needs a frame count of at least 1. Showing the current frame again does nothing, not even
    // run its script.
    frame = std::clamp(frame, 1, totalFrames());
    if (std::exchange(m_frame, frame) == frame)
        return;
    // The script or a listener may drop the last reference to the clip.
    const Ref<MovieClip> pinned = this;
    arrangeChildren();
    if (const auto script = m_scripts.find(frame - 1); script != m_scripts.end())
        script->second();
    if (hasEventListener(Event::FRAME_ENTERED)) {
        Event event(Event::FRAME_ENTERED);
        deliver(event);
    }
}

void MovieClip::arrangeChildren()
{
    const DisplayObject* beneath = nullptr;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Timeline::Placement& placement = m_timeline->placements[i];
        Slot& slot = m_slots[i];
        if (slot.takenByCode)
            continue;
        if (!placement.showsOn(m_frame)) {
            // The slot keeps the object, so the same instance returns later.
            detachChild(slot.object);
            continue;
        }
        if (!slot.object)
            slot.object = placement.create();
        const Ref<DisplayObject> child = slot.object;
        // Posed before it is inserted, so that it arrives in its proper place.
        placement.pose(*child, m_frame);
        // Placed by its neighbour beneath, since hidden placements and children added by code make
        // slot and child indices differ.
        if (!child->parent())
            insertChild(child, Sprite::getChildIndex(beneath) + 1);
        beneath = child;
    }
}

void MovieClip::updateFrameListener()
{
    if (m_playing && isOnStage() && totalFrames() > 1)
        Loop::addFrameListener({this, &MovieClip::step});
    else
        Loop::removeFrameListener({this, &MovieClip::step});
}

void MovieClip::step()
{
    if (m_playing)
        show(m_frame % totalFrames() + 1);
}

} // namespace quarn
