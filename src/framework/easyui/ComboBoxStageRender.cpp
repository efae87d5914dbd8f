/*
 * Keeps the choices and the selected index of a combo box and mirrors them onto the toggles of a
 * popup clip. A player's pick goes from a toggle through _onOptionChanged to setSelectedIndex,
 * which repaints, fires the change and is followed by close. Opening puts the clip on the stage,
 * and closing only takes it off, so the choices and the index outlive it until destroy.
 */
#include "framework/easyui/ComboBoxStageRender.h"

#include "framework/easyui/UIManager.h"
#include "framework/utils/DisplayObjectUtils.h"

namespace quarn {

ComboBoxStageRender::ComboBoxStageRender(Sprite* mc)
    : m_mc(mc)
    , m_btnList(Button::createNumberedToggles(*mc, "btn"))
{
    for (const char* name : {"closeBtn", "doBtn"})
        m_input.add(Button::createButtonOnStage(mc->child(name)), Button::ACTION, {this, &ComboBoxStageRender::close});
    for (int index = 0; Button * option : m_btnList) {
        m_input.add(option, Button::SELECTION_CHANGED,
                    {this, [this, index, option] { _onOptionChanged(index, option); }});
        ++index;
    }
}

void ComboBoxStageRender::setBtnRender(const BtnRender& btnRender)
{
    if (btnRender == m_btnRender)
        return;
    m_btnRender = btnRender;
    paintOptions();
}

void ComboBoxStageRender::setOwner(Component* owner)
{
    // The popup stands on the stage, so nothing else would take it away with its screen.
    const Listener closer{this, &ComboBoxStageRender::close};
    if (m_owner)
        m_owner->removeEventListener(Event::REMOVED_FROM_STAGE, closer);
    m_owner = owner;
    if (owner)
        owner->addEventListener(Event::REMOVED_FROM_STAGE, closer);
}

void ComboBoxStageRender::setData(AnyList data)
{
    if (data == m_data)
        return;
    m_data.replace(std::move(data));
    // While the popup is closed, nothing is repainted here; open paints the options afresh.
    if (m_mc && m_mc->parent()) {
        m_selectedIndex = -1;
        paintOptions();
    }
}

void ComboBoxStageRender::setSelectedIndex(int index, bool programmatic)
{
    if (index == m_selectedIndex)
        return;
    // With three choices, index 5 is stored as -1, and the event still carries the index held
    // before.
    const int last = std::exchange(m_selectedIndex, m_data.hasIndex(index) ? index : -1);
    paintOptions();
    fireSelectionChanged(last, m_selectedIndex, programmatic);
}

void ComboBoxStageRender::setSelectedItem(const Any& item, bool programmatic)
{
    setSelectedIndex(m_data.indexOf(item), programmatic);
}

void ComboBoxStageRender::open()
{
    if (!m_mc)
        return;
    UIManager::getStage()->addChild(m_mc);
    paintOptions();
    // Must follow addChild, since a widget off the stage skips its paint.
    Component::paintWithin(*m_mc);
}

void ComboBoxStageRender::close()
{
    DisplayObjectUtils::removeFromParent(m_mc);
}

void ComboBoxStageRender::destroy()
{
    close();
    setOwner(nullptr);
    m_data.replace({});
    m_selectedIndex = -1;
    m_input.clear();
    m_btnList.clear();
    m_mc = nullptr;
}

void ComboBoxStageRender::paintOptions()
{
    // The copy holds the buttons, so a render callback that destroys this popup does not break the
    // loop.
    for (int index = 0; Button * option : std::vector(m_btnList)) {
        m_btnRender(index, option, m_data.itemAt(index));
        // Without the silence, setSelected would come back through _onOptionChanged as if the
        // player had picked.
        const Silence quiet(option);
        option->setSelected(index == m_selectedIndex);
        ++index;
    }
}

void ComboBoxStageRender::_onOptionChanged(int index, Button* option)
{
    // A tap on the chosen option has switched it off, so it is switched on again without an event.
    if (index == m_selectedIndex) {
        const Silence quiet(option);
        option->setSelected(true);
        option->paintImmediately();
    } else if (option->isSelected()) {
        setSelectedIndex(index);
        close();
    }
}

} // namespace quarn
