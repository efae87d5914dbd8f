#pragma once

#include "framework/utils/Any.h"
#include "framework/utils/Subscriptions.h"
#include "runtime/display/Sprite.h"

namespace quarn {

/// The base of the widgets: a deferred repaint, an enabled state, a switch that silences the widget's events, and a
/// slot for its owner's data.
class Component : public Sprite {
public:
    Component();

    /// Events sent while this is off are dropped, not queued. See `Silence`.
    virtual void setDispatchEnabled(bool enabled) { m_dispatchEnabled = enabled; }
    virtual bool isDispatchEnabled() const { return m_dispatchEnabled; }
    bool dispatchEvent(Event& event) override { return m_dispatchEnabled && deliver(event); }
    using Sprite::dispatchEvent;

    /// A disabled widget is no pointer target; its children keep their own settings.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }

    virtual void setClientData(Any data) { m_clientData = std::move(data); }
    virtual const Any& getClientData() const { return m_clientData; }

    /// The widget stays where it is, but is never painted again.
    virtual void destroy() { m_destroyed = true; }

    bool isPainted() const { return m_painted; }
    /// Asks for a paint in the next batch, or in the first one after the widget has come onto the stage.
    void repaint();
    /// Off the stage, the paint waits for the widget's arrival.
    void paintImmediately();

    /// Paints the widgets in `root` that wait for a batch, so that what has just appeared shows no stale look.
    static void paintWithin(DisplayObject& root);

protected:
    /// Draws the whole look from the present state.
    virtual void paintUI() {}
    void stageChanged() override;

    /// Stores a property, and asks for a repaint when that changes it.
    template<class T>
    void update(T& property, std::type_identity_t<T> value)
    {
        if (property == value)
            return;
        property = std::move(value);
        repaint();
    }

    /// Makes a placed object the widget's child at its origin.
    void embed(DisplayObject* placed);

private:
    friend class RepaintManager;

    using Sprite::paint;
    void paint();

    Any m_clientData;
    bool m_dispatchEnabled = true;
    bool m_painted = false;
    bool m_enabled = true;
    bool m_destroyed = false;
};

/// Silences widgets to the end of its scope, so that a screen's own updates do not reach its handlers:
/// `const Silence quiet(m_page, m_list);`
class Silence {
public:
    template<class... Widgets>
    [[nodiscard]] explicit Silence(const Widgets&... widgets)
    {
        (silence(widgets), ...);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence();

private:
    void silence(Component* widget);

    std::vector<Ref<Component>> m_silenced;
};

} // namespace quarn
