#pragma once

#include "runtime/core/Callback.h"

#include <string>
#include <string_view>

namespace quarn {

class EventDispatcher;

/// Something that happened to an `EventDispatcher`. Events are plain values that live for one dispatch.
class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// A clip has arrived on another frame and built that frame's children.
    static constexpr std::string_view FRAME_ENTERED = "frameEntered";
    /// The player edited a text field.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view COMPLETE = "complete";
    /// Sent by the stage when the application comes to the foreground or goes to the background.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    /// What the event happened to, and the object whose listener is running now.
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    /// The remaining listeners of the current object still run, those of other objects do not.
    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }
    void preventDefault() { m_defaultPrevented = m_cancelable; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    virtual std::string toString() const;

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_stopped = false;
    bool m_stoppedImmediately = false;
    bool m_defaultPrevented = false;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
};

using Listener = Callback<Event&>;

} // namespace quarn
