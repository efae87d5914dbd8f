/*
 * Shows tooltips at the pointer. Each target has one TipObject with its data and hover timer,
 * while the render that draws the tip is made once per class and shared. A tap, or the end of the
 * hover delay, calls open, which puts the render on the stage and listens there for input that
 * should close it. Since a render can show one tip at a time, a map records which TipObject used
 * it last, and open closes that one first.
 */
#include "framework/easyui/utils/TipManager.h"

#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/GCManager.h"
#include "framework/utils/Subscriptions.h"
#include "framework/utils/WeakMap.h"
#include "runtime/display/Input.h"
#include "runtime/time/IntervalTimer.h"

#include <algorithm>
#include <map>

namespace quarn {

namespace {

class TipObject : public Object {
public:
    static inline double timeGap = 400;

    TipObject(DisplayObject* target, ITipRender* render)
        : m_target(target)
        , m_render(render)
        , m_timer(timeGap, {this, &TipObject::open}, 1)
    {
        target->addEventListener(PointerEvent::TOUCH.tap, {this, &TipObject::open});
        target->addEventListener(PointerEvent::MOUSE.rollOver, {this, &TipObject::_onRollover});
        target->addEventListener(PointerEvent::MOUSE.rollOut, {this, [this] { m_timer.stop(); }});
        GCManager::addMonitor(this);
        GCManager::addMonitor(target);
        GCManager::addMonitor(render);
    }

    // Tips are removed by dropping the map's reference, so an open one has to leave the stage
    // here.
    ~TipObject() override { close(); }

    const ITipRender* getRender() const { return m_render; }

    void setData(const Any& data)
    {
        m_data = data;
        // A closed tip just keeps the data, because open hands it to the render through place. The
        // render is touched only while it shows this target's tip.
        if (m_open && isUnderPointer(m_target))
            place();
    }

private:
    /// The tip that each shared render is showing.
    static WeakMap<WeakRef<TipObject>>& showing()
    {
        static Immortal<WeakMap<WeakRef<TipObject>>> tips;
        return *tips;
    }

    static bool isUnderPointer(const DisplayObject* object)
    {
        return object && object->hitTestPoint(Input::pointer().x, Input::pointer().y);
    }

    void open()
    {
        // The entry may name a tip that has closed since, for which close changes nothing. It may
        // also be this one, after a second tap; closing first then keeps the stage listeners from
        // being added twice.
        if (const auto* other = showing().find(m_render); other && *other)
            (*other)->close();
        showing().set(m_render, this);
        m_open = true;

        Stage* stage = UIManager::getStage();
        stage->addChild(m_render->getDisplayObject());
        m_stageInput.add(stage, PointerEvent::TOUCH.tap, {this, &TipObject::closeIfAway});
        m_stageInput.add(stage, PointerEvent::MOUSE.move, {this, &TipObject::closeIfAway});
        m_stageInput.add(stage, PointerEvent::MOUSE.press, {this, &TipObject::close});
        place();
    }

    void place()
    {
        // The data goes first because it may change the tip's size, which the position depends on.
        m_render->setData(m_data);
        DisplayObject* tip = m_render->getDisplayObject();
        const Stage* stage = UIManager::getStage();
        // The tip is held back at the right and bottom edges. On a stage 800 wide, a tip 200 wide
        // with the pointer at 700 and an offset of 10 stands at 600, not 710.
        tip->setPosition(std::min(Input::pointer().x + m_render->getOffsetX(), stage->stageWidth() - tip->width()),
                         std::min(Input::pointer().y + m_render->getOffsetY(), stage->stageHeight() - tip->height()));
    }

    void close()
    {
        m_stageInput.clear();
        // The render is shared, so a tip that is not open must not take it off the stage while
        // another target is using it.
        if (std::exchange(m_open, false))
            DisplayObjectUtils::removeFromParent(m_render->getDisplayObject());
    }

    void closeIfAway()
    {
        // The pointer may move from the target onto the tip itself without closing it.
        if (!isUnderPointer(m_target) && !isUnderPointer(m_render->getDisplayObject()))
            close();
    }

    void _onRollover()
    {
        // Read again at each hover, so setShowTipGap also reaches tips that exist already.
        m_timer.setDelay(timeGap);
        m_timer.restart();
    }

    WeakRef<DisplayObject> m_target;
    Ref<ITipRender> m_render;
    Any m_data;
    IntervalTimer m_timer;
    Subscriptions m_stageInput;
    bool m_open = false;
};

struct State {
    WeakMap<Ref<TipObject>> tips;
    // Keyed by the factory that tipClass returns, so targets naming the same render class find the
    // same instance.
    std::map<TipClass, Ref<ITipRender>> renders;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

} // namespace

void TipManager::setTip(DisplayObject* target, const Any& data, TipClass renderClass)
{
    if (!containsTip(target)) {
        Ref<ITipRender>& render = state().renders[renderClass];
        if (!render)
            render = renderClass();
        state().tips.set(target, make<TipObject>(target, render));
    }
    (*state().tips.find(target))->setData(data);
}

void TipManager::removeTip(DisplayObject* target)
{
    state().tips.remove(target);
}

void TipManager::removeTipRender(TipClass renderClass)
{
    // Taken out of the map but still owned by the extracted node, so the render lives until the
    // end of this method.
    const auto removed = state().renders.extract(renderClass);
    if (!removed)
        return;
    // The tips go before the render is destroyed, because closing an open one still asks the
    // render for its display object.
    state().tips.removeIf([&](const TipObject* tip) { return tip->getRender() == removed.mapped(); });
    removed.mapped()->destroy();
}

bool TipManager::containsTip(const DisplayObject* target)
{
    return state().tips.find(target) != nullptr;
}

void TipManager::setShowTipGap(double timeGap)
{
    TipObject::timeGap = timeGap;
}

} // namespace quarn
