#pragma once

#include "framework/easymvc/Notification.h"
#include "framework/utils/Subscriptions.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/task/guide/IGuider.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// What all guiders share: a pointer clip with a frame for each thing to point at, and the listeners of the present
/// step. A step begins with `stop()`, points, and says what leads on from it.
///
/// A screen that opens takes the one beneath off the stage, which sends a guider a step back. The guider's listener to
/// the opening was added after `View`'s and still runs although that step back has removed it, so it has the last word,
/// and finds the new screen's keys registered.
class Guider : public IGuider {
public:
    ~Guider() override;

    void stop() override;
    void destroy() override;

protected:
    explicit Guider(std::string_view symbol);

    /// What a screen has published under the key; null before that screen is built.
    template<class T = Sprite>
    static T* find(std::string_view key)
    {
        return as<T>(DisplayObjectMap::getDisplayObject(key));
    }

    /// Puts the pointer on top of a panel and shows one of its frames.
    void point(Sprite* panel, std::string_view label, Point position = {});

    /// These listen until the step is left, and do nothing for a null source.
    void on(std::string_view notification, const NotificationHandler& handler);
    void on(EventDispatcher* source, std::string_view type, const Listener& listener);
    void onLeaving(DisplayObject* panel, const Listener& listener);
    /// This one listens in every step.
    void always(EventDispatcher* source, std::string_view type, const Listener& listener);

    /// A success message would hide the pointer, so it is closed as soon as its screen has opened it.
    void dismissMessageOn(std::string_view success);

private:
    /// Null once the guide has ended.
    Ref<MovieClip> m_pointer;
    std::vector<std::pair<std::string_view, NotificationHandler>> m_stepNotifications;
    Subscriptions m_stepEvents;
    Subscriptions m_lastingEvents;
};

} // namespace quarn
