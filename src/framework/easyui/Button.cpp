/*
 * Turns a clip with state frames into a button driven by pointer events. The handlers record
 * press, pointer and selection in flags, `getCurrentState` reduces these to a frame number, and
 * `paintUI` shows that frame. Selection changes pass through `changeSelection`, which leaves the
 * outcome to the group if there is one.
 */
#include "framework/easyui/Button.h"

#include "framework/easyui/Adoption.h"
#include "framework/easyui/UIManager.h"
#include "framework/easyui/event/ReleaseEvent.h"
#include "framework/easyui/utils/ExtraMouseEvent.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/GCManager.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<Button> Button::createButtonOnStage(DisplayObject* mc, bool toggle)
{
    auto button = adopt<Button>(mc, toggle);
    button->setName(mc->name());
    button->setButtonMode(true);
    return button;
}

std::vector<Ref<Button>> Button::createNumberedToggles(const Sprite& parent, std::string_view prefix)
{
    std::vector<Ref<Button>> toggles;
    // The number of toggles found so far is the next suffix. With parts 0, 1 and 3 present, the
    // search stops at 2 and returns two toggles.
    while (DisplayObject* part = parent.getChildByName(concat(prefix, toggles.size()))) {
        toggles.push_back(createButtonOnStage(part, true));
        toggles.back()->setName(toText(toggles.size() - 1));
    }
    return toggles;
}

Button::Button(DisplayObject* mc, bool toggle)
    : m_mc(findParts([&] { return placedAs<MovieClip>(mc); }))
    , m_toggle(toggle)
{
    m_mc->stop();
    embed(m_mc);
    // Pointer events then target the button itself and not the parts of its clip.
    setMouseChildren(false);

    const PointerTypes& pointer = PointerEvent::types();
    ExtraMouseEvent::addReleaseEvent(this);
    m_input.add(this, pointer.press, {this, &Button::_onPress});
    m_input.add(this, pointer.rollOver, {this, &Button::_onRoll});
    m_input.add(this, pointer.rollOut, {this, &Button::_onRoll});
    m_input.add(this, ReleaseEvent::RELEASE, {this, &Button::_onRelease});
    m_input.add(this, ReleaseEvent::RELEASE_OUTSIDE, {this, &Button::_onReleaseOutside});
    GCManager::addMonitor(m_mc);
    GCManager::addMonitor(this);
}

void Button::setSelected(bool selected)
{
    // The last test changes the selection, and fails when a group refuses, so that no event is
    // sent then.
    if (!m_toggle || selected == m_selected || !changeSelection(selected))
        return;
    repaint();
    dispatchEvent(Event(SELECTION_CHANGED));
}

int Button::getCurrentState() const
{
    // Disabled wins over pressed, and pressed over rollover. The selected frames lie 4 further on,
    // so a selected button under the pointer shows 2 + 4 = 6, `SELECTED_ROLLOVER`.
    const int look = !isEnabled() ? DISABLE : m_press && m_armed ? PRESS : m_rollover ? ROLLOVER : NORMAL;
    return m_selected ? look + SELECTED - NORMAL : look;
}

void Button::destroy()
{
    Component::destroy();
    m_input.clear();
    ExtraMouseEvent::removeReleaseEvent(this);
}

void Button::paintUI()
{
    if (m_text.empty()) {
        m_mc->gotoAndStop(getCurrentState());
        return;
    }
    DisplayObjectUtils::gotoAndStopWithChildren(*m_mc, getCurrentState());
    // Looked up after the frame change, because another frame may hold a different field.
    if (TextField* field = labelField())
        field->setText(m_text);
}

bool Button::changeSelection(bool selected)
{
    const bool old = m_selected;
    // The group may keep the old state, so it is asked again after the request. Deselecting the
    // chosen button of a group that needs a selection leaves it selected, and the result is false.
    if (const Ref<ButtonGroup> group = m_group) {
        group->setSelected(this, selected);
        selected = group->isSelected(this);
    }
    m_selected = selected;
    return selected != old;
}

TextField* Button::labelField() const
{
    if (auto* named = as<TextField>(m_mc->getChildByName("txt")))
        return named;
    for (DisplayObject* part : m_mc->children()) {
        if (auto* field = as<TextField>(part))
            return field;
    }
    return nullptr;
}

void Button::_onPress()
{
    m_press = m_armed = true;
    // A touch may press without rolling over first.
    m_rollover = m_rollover || UIManager::isTouchMode();
    paintImmediately();
}

// During a press only `m_armed` follows the pointer, so rolling off shows the button unpressed and
// rolling back presses it again.
void Button::_onRoll(const Event& event)
{
    (m_press ? m_armed : m_rollover) = event.type() == PointerEvent::types().rollOver;
    paintImmediately();
}

void Button::_onRelease()
{
    m_press = m_armed = false;
    // Once a finger lifts, nothing is left over the button, while a mouse pointer still is.
    m_rollover = !UIManager::isTouchMode();
    const bool changed = m_toggle && changeSelection(!m_selected);
    // Painted before the events go out, so that listeners find the button in its new look.
    paintImmediately();
    if (changed)
        dispatchEvent(Event(SELECTION_CHANGED));
    dispatchEvent(Event(ACTION));
}

void Button::_onReleaseOutside()
{
    m_press = m_armed = m_rollover = false;
    paintImmediately();
}

} // namespace quarn
