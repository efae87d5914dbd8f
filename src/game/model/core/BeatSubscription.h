#pragma once

#include "runtime/core/Callback.h"

namespace quarn {

/// A countdown's place on the model clock. While it lasts it keeps its owner alive. Unlike a plain listener it is not
/// called in the beat in which it was stopped, even if it has been started again since.
class BeatSubscription {
public:
    /// Does nothing while it is active.
    void start(Object* owner, const Callback<>& onBeat);
    /// This may drop the last reference to the owner.
    void stop();
    bool isActive() const { return m_link != nullptr; }

private:
    struct Link : Object {
        void beat() { onBeat(); }

        Ref<Object> owner;
        Callback<> onBeat;
    };

    Ref<Link> m_link;
};

} // namespace quarn
