#pragma once

#include "framework/easyui/Component.h"
#include "framework/easyui/InputParts.h"

namespace quarn {

/// A free-text field, with an optional placeholder that shows while it is empty.
class TextInput : public Component {
public:
    static Ref<TextInput> createTextInputOnStage(DisplayObject* mc);
    explicit TextInput(DisplayObject* mc);

    /// Never brings the placeholder back; `reset` does.
    void setText(std::string_view text);
    std::string getText() const { return m_parts.txt->text(); }
    void reset();

    void setDefaultText(std::string_view defaultText);
    std::string getDefaultText() const { return m_parts.defaultTxt ? m_parts.defaultTxt->text() : ""; }
    void setRestrict(std::string_view allowed) { m_parts.txt->setRestriction(allowed); }
    const std::string& getRestrict() const { return m_parts.txt->restriction(); }
    TextField* getTextField() const { return m_parts.txt; }

    void destroy() override;

private:
    void _onEditing(const Event& event);

    InputParts m_parts;
    Subscriptions m_input;
};

} // namespace quarn
