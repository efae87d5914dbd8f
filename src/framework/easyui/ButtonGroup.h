#pragma once

#include "runtime/core/Object.h"

#include <vector>

namespace quarn {

class Button;

/// Keeps at most one of its toggles selected. The members hold the group, not the other way round.
class ButtonGroup : public Object {
public:
    explicit ButtonGroup(bool allowSelectNone = true)
        : m_allowSelectNone(allowSelectNone)
    {}

    /// Selects the button when the group must have a selection and has none.
    void append(Button* btn);
    /// The button keeps its own selected flag.
    void remove(Button* btn);

    /// For `Button`, which then asks `isSelected` for the outcome.
    void setSelected(Button* btn, bool selected);
    bool isSelected(const Button* btn) const { return btn && btn == getSelectedBtn(); }
    Button* getSelectedBtn() const;

    void setAllowSelectNone(bool allow) { m_allowSelectNone = allow; }
    bool isAllowSelectNone() const { return m_allowSelectNone; }

private:
    bool isMember(const Button* btn) const;

    std::vector<WeakRef<Button>> m_members;
    WeakRef<Button> m_selectedBtn;
    bool m_allowSelectNone;
};

} // namespace quarn
