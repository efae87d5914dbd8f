#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/IComboBoxRender.h"

namespace quarn {

/// Offers a combo box's choices in a popup on top of the stage: a clip with the toggles "btn0", "btn1", ... and the
/// buttons "closeBtn" and "doBtn", which both just close it.
class ComboBoxStageRender : public IComboBoxRender {
public:
    /// Labels or enables one option. The item is nothing past the end of the list.
    using BtnRender = Callback<int, Button*, const Any&>;

    explicit ComboBoxStageRender(Sprite* mc);

    void setBtnRender(const BtnRender& btnRender);
    const BtnRender& getBtnRender() const { return m_btnRender; }

    void setOwner(Component* owner) override;
    Component* getOwner() const override { return m_owner; }
    /// Other choices silently clear the selection while the popup is open; while it is closed the index stays.
    void setData(AnyList data) override;
    const AnyList& getData() const override { return m_data; }
    /// An index outside the list selects nothing. A player's pick counts as programmatic too.
    void setSelectedIndex(int index, bool programmatic = true) override;
    int getSelectedIndex() const override { return m_selectedIndex; }
    void setSelectedItem(const Any& item, bool programmatic = true) override;
    Any getSelectedItem() const override { return m_data.itemAt(m_selectedIndex); }

    void open() override;
    void close();
    void destroy() override;

private:
    void paintOptions();
    void _onOptionChanged(int index, Button* option);

    WeakRef<Component> m_owner;
    AnyList m_data;
    int m_selectedIndex = -1;
    Ref<Sprite> m_mc;
    std::vector<Ref<Button>> m_btnList;
    BtnRender m_btnRender;
    Subscriptions m_input;
};

} // namespace quarn
