/*
 * Turns the parts of a placed clip into a pager with five buttons, a field for the page and a text
 * for the total. The buttons set the value as the player's own change, and paintUI() then brings
 * field, total and buttons in line with the model. Typing only corrects the text in the field
 * until the jump button calls commit().
 */
#include "framework/easyui/Page.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<Page> Page::createPageOnStage(DisplayObject* mc, double minimum, double value, double maximum)
{
    return adopt<Page>(mc, minimum, value, maximum);
}

Page::Page(DisplayObject* mc, double minimum, double value, double maximum)
    : IntRangeComponent(minimum, value, maximum)
{
    findParts([&] {
        const Sprite* parts = placedAs<Sprite>(mc);
        const auto button = [&](std::string_view name, auto action) {
            auto made = Button::createButtonOnStage(parts->child(name));
            m_input.add(made, Button::ACTION, {this, action});
            return made;
        };
        m_startBtn = button("startBtn", [this] { setValue(getMinimum(), false); });
        // At the first page this asks for one less than the minimum, which the model clamps.
        m_prevBtn = button("prevBtn", [this] { setValue(getValue() - 1, false); });
        m_jumpBtn = button("jumpBtn", [this] { commit(); });
        m_nextBtn = button("nextBtn", [this] { setValue(getValue() + 1, false); });
        m_endBtn = button("endBtn", [this] { setValue(getMaximum(), false); });
        useField(parts->text("currentTxt"));
        m_totalTxt = parts->text("totalTxt");
    });
    embed(mc);
    m_totalTxt->setMultiline(false);
    // Corrects the number during typing: with 12 pages, 57 turns into 12 while the value stays.
    m_input.add(field(), Event::CHANGE, {this, [this] { showNumber(typedNumber()); }});
    m_input.add(field(), Event::FOCUS_OUT, {this, &Page::showMinimumIfEmpty});
}

void Page::destroy()
{
    IntRangeComponent::destroy();
    for (Button* button : {m_startBtn, m_prevBtn, m_jumpBtn, m_nextBtn, m_endBtn})
        button->destroy();
}

void Page::paintUI()
{
    showNumber(getValue());
    m_totalTxt->setNumber(getMaximum());
    // A disabled pager stops here, as the lines below would switch its buttons on again.
    if (!isEnabled())
        return;
    m_startBtn->setEnabled(getValue() != getMinimum());
    m_prevBtn->setEnabled(getValue() != getMinimum());
    m_jumpBtn->setEnabled(getMaximum() != getMinimum());
    m_nextBtn->setEnabled(getValue() != getMaximum());
    m_endBtn->setEnabled(getValue() != getMaximum());
}

} // namespace quarn
