/*
 * Connects a digits field, the mouse wheel and a hint to a ranged number. Typed text reaches the
 * value through commit, on focus loss or at each edit, while paintUI writes the value and the hint
 * back into the fields.
 */
#include "framework/easyui/IntAmountInput.h"

#include "framework/easyui/Adoption.h"
#include "runtime/core/Numbers.h"

#include <cmath>

namespace quarn {

Ref<IntAmountInput> IntAmountInput::createIntAmountInputOnStage(DisplayObject* mc, double minimum, double value,
                                                                double maximum)
{
    return adopt<IntAmountInput>(mc, minimum, value, maximum);
}

// The hint's template is read from m_parts, so that member must stay declared before
// m_defaultString.
IntAmountInput::IntAmountInput(DisplayObject* mc, double minimum, double value, double maximum)
    : IntRangeComponent(minimum, value, maximum)
    , m_parts(mc)
    , m_defaultString(m_parts.defaultTxt ? m_parts.defaultTxt->text() : "")
{
    embed(mc);
    useField(m_parts.txt);
    useWheel({this, [this](int direction) { setValue(getValue() + direction, false); }});
    m_input.add(field(), Event::FOCUS_IN, {this, &IntAmountInput::_onFocusIn});
    m_input.add(field(), Event::FOCUS_OUT, {this, &IntAmountInput::_onFocusOut});
    m_input.add(field(), Event::CHANGE, {this, &IntAmountInput::_onEdit});
}

void IntAmountInput::paintUI()
{
    showNumber(getValue());
    if (m_parts.defaultTxt)
        m_parts.defaultTxt->setText(hintText());
}

std::string IntAmountInput::hintText() const
{
    const double bound = m_defaultValueShowType == AUTO_MINIMUM   ? getMinimum()
                         : m_defaultValueShowType == AUTO_MAXIMUM ? getMaximum()
                                                                  : 0;
    const std::string shown = toText(std::abs(bound) < MaxReal ? bound : 0); // the largest real means "no limit"
    if (m_defaultString.empty())
        return shown;
    std::vector<std::string> pieces = split(m_defaultString, REPLACE_SYMBOL);
    // "Max %v%" splits into "Max " and "", so a bound of 50 gives "Max 50". A template without the
    // symbol stays as it is, and a second symbol is dropped.
    if (pieces.size() > 1)
        pieces.front() += shown;
    return join(pieces, "");
}

void IntAmountInput::_onFocusIn()
{
    if (field()->text().empty())
        m_parts.setHintVisible(false);
}

void IntAmountInput::_onFocusOut()
{
    // An empty field with a hint stays empty and shows the hint; without one, the minimum is
    // filled in before the commit.
    if (m_parts.defaultTxt && field()->text().empty())
        m_parts.setHintVisible(true);
    else
        showMinimumIfEmpty();
    commit();
}

void IntAmountInput::_onEdit()
{
    if (m_changeImmediately)
        commit();
}

} // namespace quarn
