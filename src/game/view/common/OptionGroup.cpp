/*
 * Collects consecutively numbered toggle buttons from a parent sprite into one button group, and
 * translates between buttons and zero-based indices.
 */
#include "game/view/common/OptionGroup.h"

#include "framework/easyui/ButtonGroup.h"
#include "runtime/core/Strings.h"

#include <algorithm>

namespace quarn {

OptionGroup::OptionGroup(const Sprite& parent, std::string_view prefix, int firstNumber)
{
    const auto group = make<ButtonGroup>(false);
    // With prefix "tab" and first number 1, "tab1" becomes index 0; a gap in the numbering ends
    // the search.
    for (int number = firstNumber; DisplayObject* part = parent.getChildByName(concat(prefix, number)); ++number) {
        m_options.push_back(Button::createButtonOnStage(part, true));
        group->append(m_options.back());
    }
}

int OptionGroup::getSelectedIndex() const
{
    const auto selected = std::ranges::find_if(m_options, [](const Button* option) { return option->isSelected(); });
    // With nothing selected, this is the number of options, which at() rejects.
    return static_cast<int>(selected - m_options.begin());
}

void OptionGroup::select(int index) const
{
    const Silence quiet(at(index));
    at(index)->setSelected(true);
}

void OptionGroup::addChangeListener(const Callback<>& listener) const
{
    for (Button* option : m_options) {
        option->addSelectionChangedListener([option, listener] {
            // A change also reaches the option that loses the selection; this test lets just the
            // picked one through.
            if (option->isSelected())
                listener();
        });
    }
}

void OptionGroup::addPressListener(const Listener& listener) const
{
    for (Button* option : m_options)
        option->addActionListener(listener);
}

} // namespace quarn
