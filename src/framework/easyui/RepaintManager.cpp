/*
 * Gathers repaint requests and paints them in one delayed batch. The first request starts the
 * timer, and later ones join the list, each component once. A new delay counts from the next batch
 * scheduled.
 */
#include "framework/easyui/RepaintManager.h"

#include "framework/easyui/Component.h"
#include "runtime/core/Error.h"
#include "runtime/time/Loop.h"

#include <algorithm>

namespace quarn {

namespace {

struct State {
    std::vector<WeakRef<Component>> waiting;
    double delay = 20;
    bool scheduled = false;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

} // namespace

void RepaintManager::addRepaintComponent(Component* component)
{
    auto& waiting = state().waiting;
    if (std::ranges::find(waiting, component, &WeakRef<Component>::get) == waiting.end())
        waiting.emplace_back(component);
    if (!std::exchange(state().scheduled, true))
        Loop::after(state().delay, &runBatch);
}

void RepaintManager::removeRepaintComponent(Component* component)
{
    std::erase(state().waiting, component);
}

void RepaintManager::setDelayTime(double delayTime)
{
    state().delay = delayTime;
}

double RepaintManager::getDelayTime()
{
    return state().delay;
}

void RepaintManager::runBatch()
{
    // The flag and the list are reset before painting, so a request made by paint() schedules its
    // own batch.
    state().scheduled = false;
    for (const WeakRef<Component>& entry : std::exchange(state().waiting, {})) {
        // Skips components that are gone and holds the others while they paint.
        if (const Ref<Component> component = entry.get())
            guarded([&] { component->paint(); });
    }
}

} // namespace quarn
