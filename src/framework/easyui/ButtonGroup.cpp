/*
 * Records which member is selected and settles requests that buttons make through
 * `changeSelection`. Calls run both ways, so the group updates its own record before it calls a
 * button.
 */
#include "framework/easyui/ButtonGroup.h"

#include "framework/easyui/Button.h"

#include <algorithm>

namespace quarn {

void ButtonGroup::append(Button* btn)
{
    if (isMember(btn))
        return;
    // Sweeps out the empty references left by members that no longer exist.
    std::erase(m_members, nullptr);
    m_members.emplace_back(btn);
    btn->setGroup(this);
    if (!m_allowSelectNone && !m_selectedBtn)
        btn->setSelected(true);
}

void ButtonGroup::remove(Button* btn)
{
    if (!isMember(btn))
        return;
    const Ref<ButtonGroup> self = this; // the button may be the last to hold it
    btn->setGroup(nullptr);
    std::erase_if(m_members, [&](const Button* member) { return !member || member == btn; });
    if (!isSelected(btn))
        return;
    // Cleared before another member is selected, or that selection would deselect the removed
    // button, which should keep its flag.
    m_selectedBtn = nullptr;
    if (!m_allowSelectNone && !m_members.empty())
        m_members.front()->setSelected(true);
}

void ButtonGroup::setSelected(Button* btn, bool selected)
{
    if (!isMember(btn) || selected == isSelected(btn))
        return;
    if (selected) {
        // The new button is recorded before the previous one is told. Otherwise a group that needs
        // a selection would refuse to let the previous one go, and both would be selected.
        if (const Ref<Button> previous = std::exchange(m_selectedBtn, btn).get())
            previous->setSelected(false);
    } else if (m_allowSelectNone) {
        m_selectedBtn = nullptr;
    }
}

Button* ButtonGroup::getSelectedBtn() const
{
    return m_selectedBtn;
}

bool ButtonGroup::isMember(const Button* btn) const
{
    return btn && std::ranges::count(m_members, btn, &WeakRef<Button>::get) > 0;
}

} // namespace quarn
