#pragma once

#include "framework/easyui/InputParts.h"
#include "framework/easyui/IntRangeComponent.h"

namespace quarn {

/// A digits field kept inside its range, with an optional hint that shows one of the bounds. What is typed becomes the
/// value when the field loses the focus.
class IntAmountInput : public IntRangeComponent {
public:
    /// Stands for the bound in the hint's template.
    static constexpr std::string_view REPLACE_SYMBOL = "%v%";
    static constexpr int AUTO_MINIMUM = 1;
    static constexpr int AUTO_MAXIMUM = 2;

    static Ref<IntAmountInput> createIntAmountInputOnStage(DisplayObject* mc, double minimum = 0, double value = 0,
                                                           double maximum = 0);
    explicit IntAmountInput(DisplayObject* mc, double minimum = 0, double value = 0, double maximum = 0);

    /// Commits on every edit.
    void setChangeImmediately(bool changeImmediately) { m_changeImmediately = changeImmediately; }
    bool isChangeImmediately() const { return m_changeImmediately; }

    /// Which bound the hint shows.
    void setDefaultValueShowType(int showType) { update(m_defaultValueShowType, showType); }
    int getDefaultValueShowType() const { return m_defaultValueShowType; }
    /// The hint's template; at first the text that the layout gave it.
    void setDefaultString(std::string_view defaultString) { update(m_defaultString, std::string(defaultString)); }

protected:
    void paintUI() override;

private:
    std::string hintText() const;
    void _onFocusIn();
    void _onFocusOut();
    void _onEdit();

    InputParts m_parts;
    std::string m_defaultString;
    int m_defaultValueShowType = AUTO_MAXIMUM;
    bool m_changeImmediately = false;
};

} // namespace quarn
