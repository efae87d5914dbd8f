#pragma once

#include "framework/easyui/Button.h"

namespace quarn {

/// Numbered toggles of which exactly one is selected, at first the first.
class OptionGroup {
public:
    /// Adopts the parts "<prefix><firstNumber>" and on, up to the first missing one. Indices count from 0.
    OptionGroup(const Sprite& parent, std::string_view prefix, int firstNumber = 0);

    int getSelectedIndex() const;
    /// Calls no listener.
    void select(int index) const;
    Button* at(int index) const { return m_options.at(static_cast<std::size_t>(index)); }

    /// Hears the player pick another option.
    void addChangeListener(const Callback<>& listener) const;
    /// Hears every press, also of the selected option.
    void addPressListener(const Listener& listener) const;

private:
    std::vector<Ref<Button>> m_options;
};

} // namespace quarn
