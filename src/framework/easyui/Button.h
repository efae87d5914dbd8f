#pragma once

#include "framework/easyui/ButtonGroup.h"
#include "framework/easyui/Component.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// A push button or a toggle over a clip with eight state frames, with an optional label.
class Button : public Component {
public:
    /// A press that began on the button has ended on it. A toggle sends this after its selection event.
    static constexpr std::string_view ACTION = "Button.action";
    static constexpr std::string_view SELECTION_CHANGED = "Button.selectionChanged";

    /// Each state is the number of the frame that shows it.
    enum State { NORMAL = 1, ROLLOVER, PRESS, DISABLE, SELECTED, SELECTED_ROLLOVER, SELECTED_PRESS, SELECTED_DISABLE };

    /// Also gives the button the clip's name and the hand cursor.
    static Ref<Button> createButtonOnStage(DisplayObject* mc, bool toggle = false);
    /// Adopts the parts "<prefix>0", "<prefix>1", ... up to the first missing one, as toggles named by their index.
    static std::vector<Ref<Button>> createNumberedToggles(const Sprite& parent, std::string_view prefix);
    explicit Button(DisplayObject* mc, bool toggle = false);

    /// The label goes into the clip's field "txt", or its first one. An empty label leaves the clip's own text.
    void setText(std::string_view text) { update(m_text, std::string(text)); }
    const std::string& getText() const { return m_text; }

    /// For `ButtonGroup`; screens use its `append`.
    void setGroup(ButtonGroup* group) { m_group = group; }
    ButtonGroup* getGroup() const { return m_group; }

    virtual void setToggle(bool toggle) { update(m_toggle, toggle); }
    bool isToggle() const { return m_toggle; }
    /// Only a toggle changes, and in a group the group decides.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    int getCurrentState() const;

    void destroy() override;

    void addActionListener(const Listener& listener, bool useCapture = false, int priority = 0)
    {
        addEventListener(ACTION, listener, useCapture, priority);
    }
    void removeActionListener(const Listener& listener, bool useCapture = false)
    {
        removeEventListener(ACTION, listener, useCapture);
    }
    void addSelectionChangedListener(const Listener& listener, bool useCapture = false, int priority = 0)
    {
        addEventListener(SELECTION_CHANGED, listener, useCapture, priority);
    }
    void removeSelectionChangedListener(const Listener& listener, bool useCapture = false)
    {
        removeEventListener(SELECTION_CHANGED, listener, useCapture);
    }

protected:
    void paintUI() override;

private:
    bool changeSelection(bool selected);
    TextField* labelField() const;
    void _onPress();
    void _onRoll(const Event& event);
    void _onRelease();
    void _onReleaseOutside();

    Ref<MovieClip> m_mc;
    Ref<ButtonGroup> m_group;
    std::string m_text;
    Subscriptions m_input;
    bool m_toggle;
    bool m_rollover = false;
    /// A press that began here is over the button now.
    bool m_armed = false;
    bool m_press = false;
    bool m_selected = false;
};

} // namespace quarn
