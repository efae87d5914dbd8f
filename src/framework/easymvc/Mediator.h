#pragma once

#include "framework/easymvc/Notifier.h"
#include "runtime/display/MovieClip.h"

#include <functional>

namespace quarn {

/// Base of every screen and panel. It hears the notifications that it lists while its view is on the stage or its
/// always-handle flag is set.
///
/// A name is listed alone, for `handleNotification`, or with the method that handles it:
///
///     : Mediator(Library::create("Rank_MC"), {{LoginProxy::GETRANKCOMPLETED, &RankList::_onPage},
///                                             {LoginProxy::GETRANKFAILED, &RankList::_onFailed}})
///
/// The method takes a `const Notification&` or nothing.
class Mediator : public Notifier {
public:
    static constexpr int H_LEFT = 0;
    static constexpr int H_CENTER = 1;
    static constexpr int H_RIGHT = 2;
    static constexpr int V_TOP = 3;
    static constexpr int V_CENTER = 4;
    static constexpr int V_BOTTOM = 5;

    /// A notification's name, and what handles it.
    class Interest {
    public:
        Interest(std::convertible_to<std::string_view> auto name)
            : m_name(name)
        {}

        /// For the constructor's list, where `this` cannot be handed out yet.
        template<class Method, class Screen>
        Interest(std::string_view name, Method Screen::*method)
            : m_name(name)
            , m_handle([method](Mediator& self, const Notification& notification) {
                detail::callAdapted(static_cast<Screen&>(self), method, notification);
            })
        {}

        Interest(std::string_view name, const NotificationHandler& handler);

    private:
        friend class Mediator;

        std::string m_name;
        std::function<void(Mediator&, const Notification&)> m_handle;
    };

    /// Registers at once, and so before any page that the subclass builds.
    explicit Mediator(Ref<DisplayObject> view = nullptr, const std::vector<std::string_view>& names = {});
    Mediator(Ref<DisplayObject> view, std::initializer_list<Interest> interests);

    std::vector<std::string> listNotifications() const;
    /// Receives the names that were listed without a handler.
    virtual void handleNotification(const Notification&) {}

    DisplayObject* getViewComponent() const { return m_viewComponent; }
    void setAlwaysHandleNotification(bool always) { m_alwaysHandleNotification = always; }
    bool isAlwaysHandleNotification() const { return m_alwaysHandleNotification; }

    /// Leaves the bus and drops the view.
    virtual void destroy();

    /// Called each time the screen is opened or brought to the top, with the notification that asked for it.
    virtual void onOpen(const Notification& = {}) {}
    /// Called when the screen is closed on its own, not when all screens are closed at once.
    virtual void onClose(const Notification& = {}) {}

    virtual std::string getName() const { return {}; }

    // Hints for a host that lays screens out.
    virtual int getType() const { return 2; }
    virtual int getHorizontAlign() const { return H_CENTER; }
    virtual int getVerticalAlign() const { return V_CENTER; }
    double getWidth() const;
    double getHeight() const;

protected:
    /// The view as a clip. Throws when it is none or something else.
    MovieClip& clip() const;
    void setViewComponent(Ref<DisplayObject> view) { m_viewComponent = std::move(view); }

    /// Lists more names, also as `{NAME, {this, lambda}}`. A name that is already listed keeps its place on the bus and
    /// takes the new handler.
    void listen(std::initializer_list<Interest> interests);

private:
    friend class Sender;

    void add(const Interest& interest);
    void receive(const Notification& notification);

    Ref<DisplayObject> m_viewComponent;
    std::vector<Interest> m_interests;
    bool m_alwaysHandleNotification = false;
};

/// Builds a screen without arguments.
using MediatorClass = Ref<Mediator> (*)();

template<std::derived_from<Mediator> Screen>
constexpr MediatorClass mediatorClass()
{
    return []() -> Ref<Mediator> { return make<Screen>(); };
}

} // namespace quarn
