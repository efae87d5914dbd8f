#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/IntRangeComponent.h"

namespace quarn {

/// A whole number between the buttons "deBtn" and "inBtn". The part "content" is a digits field, or a clip that shows
/// the value as its frame.
class IntNumericStepper : public IntRangeComponent {
public:
    /// Draws the value into the part "content", which may be null.
    using ValueRender = Callback<DisplayObject*, double>;

    static Ref<IntNumericStepper> createIntNumericStepperOnStage(DisplayObject* mc, double minimum = 0,
                                                                 double value = 0, double maximum = 0);
    explicit IntNumericStepper(DisplayObject* mc, double minimum = 0, double value = 0, double maximum = 0);

    void setIncrement(int increment) { m_increment = increment; }
    int getIncrement() const { return m_increment; }
    void setValueRender(const ValueRender& valueRender) { update(m_valueRender, valueRender); }
    const ValueRender& getValueRender() const { return m_valueRender; }
    /// Commits on every edit, not only when the field loses the focus.
    void setChangeImmediately(bool changeImmediately) { m_changeImmediately = changeImmediately; }
    bool isChangeImmediately() const { return m_changeImmediately; }

    void setEnabled(bool enabled) override;
    void destroy() override;

protected:
    void paintUI() override;

private:
    void step(int direction);
    void enableButtons();
    void _onFocusOut();
    void _onEdit();

    Ref<Button> m_deBtn;
    Ref<Button> m_inBtn;
    Ref<DisplayObject> m_content;
    ValueRender m_valueRender;
    int m_increment = 1;
    bool m_changeImmediately = false;
};

} // namespace quarn
