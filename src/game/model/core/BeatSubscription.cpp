#include "game/model/core/BeatSubscription.h"

#include "game/model/core/Timer.h"

namespace quarn {

void BeatSubscription::start(Object* owner, const Callback<>& onBeat)
{
    if (m_link)
        return;
    // Each run listens through an object of its own, and the clock skips a listener whose object has died.
    m_link = make<Link>();
    m_link->owner = owner;
    m_link->onBeat = onBeat;
    Timer::getInstance()->addTimerListener({m_link, &Link::beat});
}

void BeatSubscription::stop()
{
    if (const Ref<Link> link = std::move(m_link))
        Timer::getInstance()->removeTimerListener({link, &Link::beat});
}

} // namespace quarn
