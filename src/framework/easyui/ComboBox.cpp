/*
 * Shows the current choice and leaves the options to a render object. The render holds the data
 * and the selection, and the setters here pass their values on to it, so without a render those
 * values are dropped. Its selection event repaints the box and is then sent again as the box's
 * own.
 */
#include "framework/easyui/ComboBox.h"

#include "framework/easyui/Adoption.h"
#include "framework/easyui/UIManager.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<ComboBox> ComboBox::createComboBoxOnStage(DisplayObject* mc, const ValueRender& valueRender)
{
    return adopt<ComboBox>(mc, valueRender);
}

ComboBox::ComboBox(DisplayObject* mc, ValueRender valueRender)
    : m_valueRender(std::move(valueRender))
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_content = parts->child("content");
        m_btn = Button::createButtonOnStage(parts->child("btn"));
    });
    embed(mc);

    const Listener open{this, &ComboBox::_onOpen};
    // In touch mode a tap anywhere on the box opens it. Otherwise only the button and the content
    // do, each with its own listener.
    if (UIManager::isTouchMode()) {
        m_input.add(this, PointerEvent::TOUCH.tap, open);
    } else {
        m_input.add(m_btn, Button::ACTION, open);
        m_input.add(m_content, PointerEvent::MOUSE.tap, open);
    }
}

void ComboBox::setComboBoxRender(IComboBoxRender* render)
{
    if (render == m_cboRender)
        return;
    if (m_cboRender) {
        // The old render lets go of the box and its events no longer arrive here, but it is not
        // destroyed.
        m_cboRender->setOwner(nullptr);
        m_cboRender->removeSelectionChangedListener({this, &ComboBox::_onSelectionChanged});
    }
    m_cboRender = render;
    if (render) {
        render->setOwner(this);
        render->addSelectionChangedListener({this, &ComboBox::_onSelectionChanged});
    }
    repaint();
}

void ComboBox::setData(AnyList data)
{
    if (m_cboRender)
        m_cboRender->setData(std::move(data));
    repaint();
}

void ComboBox::setSelectedIndex(int index, bool programmatic)
{
    if (m_cboRender)
        m_cboRender->setSelectedIndex(index, programmatic);
}

void ComboBox::setSelectedItem(const Any& item, bool programmatic)
{
    if (m_cboRender)
        m_cboRender->setSelectedItem(item, programmatic);
}

void ComboBox::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    // The inner button has its own enabled state, so it must be told separately to show its
    // disabled frame.
    m_btn->setEnabled(enabled);
}

void ComboBox::destroy()
{
    Component::destroy();
    m_input.clear();
    m_btn->destroy();
    if (m_cboRender)
        m_cboRender->destroy();
}

void ComboBox::paintUI()
{
    // A custom render comes first, then a text field, then a clip with one frame for each item.
    if (m_valueRender) {
        m_valueRender(m_content, getSelectedItem());
    } else if (auto* field = as<TextField>(m_content)) {
        field->setText(getSelectedItem().toString());
    } else if (auto* frames = as<MovieClip>(m_content)) {
        // Frames count from 1, so index 0 shows frame 1. With nothing selected the clip is hidden.
        frames->setVisible(getData().hasIndex(getSelectedIndex()));
        if (frames->isVisible())
            frames->gotoAndStop(getSelectedIndex() + 1);
    }
}

void ComboBox::_onOpen()
{
    // Taps on the content or the box do not pass through the button, so the enabled state is
    // checked here as well.
    if (isEnabled() && m_cboRender)
        m_cboRender->open();
}

void ComboBox::_onSelectionChanged(const SelectionEvent& event)
{
    // Painted first, so that listeners find the box already showing the new choice.
    paintImmediately();
    fireSelectionChanged(event.getLastIndex(), event.getCurrentIndex(), event.isProgrammatic());
}

} // namespace quarn
