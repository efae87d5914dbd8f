#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/IComboBoxRender.h"

namespace quarn {

/// Shows a chosen value in its clip's part "content" and opens a list of choices from the part "btn". The choices and
/// the selection live in the attached render; without one the box is empty.
class ComboBox : public SelectionSource<Component> {
public:
    /// Draws the chosen item, or nothing, into the part "content". Without one a text field shows the item's text, and
    /// a clip the frame of its index.
    using ValueRender = Callback<DisplayObject*, const Any&>;

    static Ref<ComboBox> createComboBoxOnStage(DisplayObject* mc, const ValueRender& valueRender = {});
    explicit ComboBox(DisplayObject* mc, ValueRender valueRender = {});

    void setComboBoxRender(IComboBoxRender* render);
    IComboBoxRender* getComboBoxRender() const { return m_cboRender; }
    void setValueRender(const ValueRender& valueRender) { update(m_valueRender, valueRender); }
    const ValueRender& getValueRender() const { return m_valueRender; }

    void setData(AnyList data);
    AnyList getData() const { return m_cboRender ? m_cboRender->getData() : AnyList(); }
    void setSelectedIndex(int index, bool programmatic = true);
    int getSelectedIndex() const { return m_cboRender ? m_cboRender->getSelectedIndex() : -1; }
    void setSelectedItem(const Any& item, bool programmatic = true);
    /// A pointer read from it stays good to the end of the current event, even if the choices are replaced.
    Any getSelectedItem() const { return m_cboRender ? m_cboRender->getSelectedItem() : Any(); }

    void setEnabled(bool enabled) override;
    void destroy() override;

protected:
    void paintUI() override;

private:
    void _onOpen();
    void _onSelectionChanged(const SelectionEvent& event);

    Ref<DisplayObject> m_content;
    Ref<Button> m_btn;
    ValueRender m_valueRender;
    Ref<IComboBoxRender> m_cboRender;
    Subscriptions m_input;
};

} // namespace quarn
