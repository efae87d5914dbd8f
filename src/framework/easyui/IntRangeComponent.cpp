/*
 * Keeps a range of whole numbers beside a text field that may differ from the value while the
 * player types. typedNumber() reads the field, showNumber() writes it, and commit() carries the
 * typed number into the model. These methods need m_field, so useField() has to run before them.
 */
#include "framework/easyui/IntRangeComponent.h"

#include "framework/easyui/IntRangeModel.h"
#include "framework/easyui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace quarn {

IntRangeComponent::IntRangeComponent(double minimum, double value, double maximum)
    : AbstractRangeComponent(make<IntRangeModel>(minimum, value, 0, maximum))
{}

void IntRangeComponent::setRange(double minimum, double value, double, double maximum, bool adjusting,
                                 bool programmatic)
{
    AbstractRangeComponent::setRange(minimum, value, 0, maximum, adjusting, programmatic);
}

int IntRangeComponent::getIntValue() const
{
    return toInt(getValue());
}

void IntRangeComponent::useField(TextField* field)
{
    m_field = field;
    field->setInput(true);
    field->setMultiline(false);
    field->setRestriction("0-9");
    field->setNumber(getValue());
    m_input.add(field, Event::FOCUS_IN, [field] {
        if (parseNumber(field->text()) == 0)
            field->setText("");
    });
}

// Text that is no number gives the current value. In a range of 1 to 12, a typed 57 gives 12.
double IntRangeComponent::typedNumber() const
{
    const double typed = parseNumber(m_field->text());
    return std::isnan(typed) ? getValue() : std::clamp(typed, getMinimum(), getMaximum());
}

void IntRangeComponent::showNumber(double number)
{
    const std::string typed = m_field->text();
    // Equal text is left alone, so the caret stays where the player put it.
    if (typed == toText(number))
        return;
    m_field->setNumber(number);
    // Typing goes on after a corrected number, but replaces one that only stands in for an emptied field.
    if (UIManager::getStage()->focus() == m_field)
        m_field->setSelection(typed.empty() ? 0 : m_field->length(), m_field->length());
}

void IntRangeComponent::commit()
{
    // Equal numbers can differ as text, such as 007 and 7, so the field is repainted even without
    // a new value.
    if (typedNumber() != getValue())
        setValue(typedNumber(), false);
    else
        paintImmediately();
}

void IntRangeComponent::showMinimumIfEmpty()
{
    if (m_field->text().empty())
        showNumber(getMinimum());
}

void IntRangeComponent::useWheel(const Callback<int>& step)
{
    // The mode is read once, at this call.
    if (!UIManager::isTouchMode())
        m_input.add(this, PointerEvent::WHEEL, [step](const PointerEvent& event) { step(event.delta > 0 ? 1 : -1); });
}

} // namespace quarn
