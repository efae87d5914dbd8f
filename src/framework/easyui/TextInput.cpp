/*
 * Turns a placed display object into an editable text field whose placeholder gives way to input.
 * The field's focus and change events share one handler, which decides from the event type and the
 * current text whether the placeholder shows.
 */
#include "framework/easyui/TextInput.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<TextInput> TextInput::createTextInputOnStage(DisplayObject* mc)
{
    return adopt<TextInput>(mc);
}

TextInput::TextInput(DisplayObject* mc)
    : m_parts(mc)
{
    embed(mc);
    m_parts.txt->setInput(true);
    m_parts.txt->setText("");
    for (const std::string_view type : {Event::FOCUS_IN, Event::CHANGE, Event::FOCUS_OUT})
        m_input.add(m_parts.txt, type, {this, &TextInput::_onEditing});
}

void TextInput::setText(std::string_view text)
{
    m_parts.txt->setText(text);
    if (!text.empty() && text != "\r")
        m_parts.setHintVisible(false);
}

void TextInput::reset()
{
    m_parts.txt->setText("");
    m_parts.setHintVisible(true);
}

void TextInput::setDefaultText(std::string_view defaultText)
{
    if (m_parts.defaultTxt)
        m_parts.defaultTxt->setText(defaultText);
}

void TextInput::destroy()
{
    Component::destroy();
    m_input.clear();
}

void TextInput::_onEditing(const Event& event)
{
    const std::string text = getText();
    // Focus or typing hides the placeholder even while the field is empty. It returns when focus
    // leaves, with a lone "\r" counted as empty.
    m_parts.setHintVisible(event.type() == Event::FOCUS_OUT && (text.empty() || text == "\r"));
}

} // namespace quarn
