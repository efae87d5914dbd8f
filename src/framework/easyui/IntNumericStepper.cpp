/*
 * Changes a number by buttons, wheel or typing and shows it as text, as a clip's frame or through
 * a custom render. Buttons and wheel share step, while typed text goes through commit. Each paint
 * also decides which buttons can still be pressed, so these follow the value and its bounds.
 */
#include "framework/easyui/IntNumericStepper.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<IntNumericStepper> IntNumericStepper::createIntNumericStepperOnStage(DisplayObject* mc, double minimum,
                                                                         double value, double maximum)
{
    return adopt<IntNumericStepper>(mc, minimum, value, maximum);
}

IntNumericStepper::IntNumericStepper(DisplayObject* mc, double minimum, double value, double maximum)
    : IntRangeComponent(minimum, value, maximum)
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_content = parts->getChildByName("content");
        m_deBtn = Button::createButtonOnStage(parts->child("deBtn"));
        m_inBtn = Button::createButtonOnStage(parts->child("inBtn"));
    });
    embed(mc);

    // Only a text field can be typed into; a clip is stopped so that it does not play through its
    // frames.
    if (auto* digits = as<TextField>(m_content)) {
        useField(digits);
        m_input.add(digits, Event::FOCUS_OUT, {this, &IntNumericStepper::_onFocusOut});
        m_input.add(digits, Event::CHANGE, {this, &IntNumericStepper::_onEdit});
    } else if (auto* frames = as<MovieClip>(m_content)) {
        frames->gotoAndStop(1);
    }
    useWheel({this, &IntNumericStepper::step});
    m_input.add(m_deBtn, Button::ACTION, {this, [this] { step(-1); }});
    m_input.add(m_inBtn, Button::ACTION, {this, [this] { step(1); }});
}

void IntNumericStepper::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    // The buttons keep their own enabled state, so switching off the stepper alone would leave
    // them clickable.
    enableButtons();
}

void IntNumericStepper::destroy()
{
    IntRangeComponent::destroy();
    m_deBtn->destroy();
    m_inBtn->destroy();
}

void IntNumericStepper::paintUI()
{
    // A custom render takes precedence over both built-in displays. Without one, a value of 3
    // shows frame 3 of a clip.
    if (m_valueRender)
        m_valueRender(m_content, getValue());
    else if (field())
        showNumber(getValue());
    else if (auto* frames = as<MovieClip>(m_content))
        frames->gotoAndStop(getIntValue());
    enableButtons();
}

void IntNumericStepper::step(int direction)
{
    // From 7 with an increment of 5, direction -1 asks for 2. The false marks the change as the
    // player's.
    setValue(getValue() + direction * m_increment, false);
}

void IntNumericStepper::enableButtons()
{
    // In a range of 0 to 10, the value 0 turns off only "deBtn" and 10 only "inBtn"; when both
    // bounds are equal, both are off.
    m_deBtn->setEnabled(isEnabled() && getValue() > getMinimum());
    m_inBtn->setEnabled(isEnabled() && getValue() < getMaximum());
}

void IntNumericStepper::_onFocusOut()
{
    // An emptied field gets the minimum first, so that commit finds a number to read.
    showMinimumIfEmpty();
    commit();
}

void IntNumericStepper::_onEdit()
{
    if (m_changeImmediately)
        commit();
}

} // namespace quarn
