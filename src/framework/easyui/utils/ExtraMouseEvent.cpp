/*
 * Adds release and click events to display objects. For releases, a press listener enters the
 * object in a shared list, and one stage handler empties that list at the next release, telling
 * each object whether the pointer ended on it. For clicks, each object has a tracker that holds
 * the first release back for 200 ms and then sends a single or a double click built from it.
 */
#include "framework/easyui/utils/ExtraMouseEvent.h"

#include "framework/easyui/UIManager.h"
#include "framework/easyui/event/ClickEvent.h"
#include "framework/easyui/event/ReleaseEvent.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/WeakMap.h"
#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

namespace {

/// The tracked objects under the running press. This is all the state that release tracking needs.
std::vector<WeakRef<DisplayObject>>& pressed()
{
    static Immortal<std::vector<WeakRef<DisplayObject>>> objects;
    return *objects;
}

void onRelease(Event& event)
{
    const auto& end = dynamic_cast<const PointerEvent&>(event);
    const auto* target = as<DisplayObject>(end.target());
    // Each entry leaves the list before its event goes out, and the front is read anew each time,
    // so listeners may change the list meanwhile. The Ref keeps the object alive through its own
    // dispatch.
    while (!pressed().empty()) {
        const Ref<DisplayObject> object = pressed().front().get();
        pressed().erase(pressed().begin());
        if (!object)
            continue;
        // RELEASE_OUTSIDE is for sprites alone; an object of another kind gets RELEASE wherever
        // the pointer ends.
        const bool inside = target == object || !as<Sprite>(object) || DisplayObjectUtils::isAncestor(object, target);
        const auto type = inside ? ReleaseEvent::RELEASE : ReleaseEvent::RELEASE_OUTSIDE;
        guarded([&] { object->dispatchEvent(ReleaseEvent(type, end, end.bubbles(), end.cancelable())); });
    }
}

void onPress(Event& event)
{
    auto* object = as<DisplayObject>(event.currentTarget());
    // One entry per object, so two presses without a release between them still give one event.
    std::erase(pressed(), object);
    pressed().emplace_back(object);
    UIManager::getStage()->addEventListener(PointerEvent::types().release, &onRelease);
}

class ClickObject : public Object {
public:
    explicit ClickObject(DisplayObject* object)
        : m_object(object)
        , m_timer(200, {this, [this] { send(ClickEvent::CLICK); }})
    {
        object->addEventListener(PointerEvent::MOUSE.release, {this, &ClickObject::_onRelease});
    }

private:
    void _onRelease(const PointerEvent& event)
    {
        // Releases at 0 and 150 ms give one DOUBLE_CLICK at 150. Releases at 0 and 250 ms give a
        // CLICK at 200, and the second release starts a wait of its own.
        if (m_timer.isRunning()) {
            send(ClickEvent::DOUBLE_CLICK);
        } else {
            m_first = event;
            m_timer.start();
        }
    }

    void send(std::string_view type)
    {
        // Stopped before the dispatch, so the timer does not tick again and a release during the
        // listeners counts as a first one.
        m_timer.stop();
        ClickEvent click(type, m_first.bubbles(), m_first.cancelable());
        click.stagePosition = m_first.stagePosition;
        click.localPosition = m_first.localPosition;
        click.relatedObject = m_first.relatedObject;
        click.keys = m_first.keys;
        click.buttonDown = m_first.buttonDown;
        click.delta = m_first.delta;
        if (m_object)
            m_object->dispatchEvent(click);
    }

    // Weak, because the tracker is owned by the map entry for this object and a strong reference
    // back would keep the object alive.
    WeakRef<DisplayObject> m_object;
    IntervalTimer m_timer;
    PointerEvent m_first{""};
};

WeakMap<Ref<ClickObject>>& clickTrackers()
{
    static Immortal<WeakMap<Ref<ClickObject>>> trackers;
    return *trackers;
}

} // namespace

void ExtraMouseEvent::addReleaseEvent(DisplayObject* object)
{
    object->addEventListener(PointerEvent::types().press, &onPress, false, MaxInt);
}

void ExtraMouseEvent::removeReleaseEvent(DisplayObject* object)
{
    object->removeEventListener(PointerEvent::types().press, &onPress);
    // A press that is under way then ends without an event for this object.
    std::erase(pressed(), object);
}

void ExtraMouseEvent::addClickEvent(DisplayObject* object)
{
    // A second tracker would send every click twice.
    if (!clickTrackers().find(object))
        clickTrackers().set(object, make<ClickObject>(object));
}

void ExtraMouseEvent::removeClickEvent(DisplayObject* object)
{
    clickTrackers().remove(object);
}

} // namespace quarn
