#include "framework/easyui/TextArea.h"

#include "framework/easyui/Adoption.h"

#include <algorithm>
#include <cmath>

namespace quarn {

Ref<TextArea> TextArea::createTextAreaOnStage(DisplayObject* mc, ControllerClass controller)
{
    return adopt<TextArea>(mc, controller);
}

TextArea::TextArea(DisplayObject* mc, ControllerClass controller)
    : m_txt(findParts([&] { return placedAs<Sprite>(mc)->text("txt"); }))
    , m_scroll(this, mc, "txt", controller)
{
    embed(mc);
    m_txt->setMultiline(true);
    m_txt->setPosition(0, 0);
    getViewport()->addChild(m_txt);
}

void TextArea::setText(std::string_view text)
{
    if (text != m_txt->text())
        m_txt->setText(text);
    repaint();
}

void TextArea::setHtmlText(const Markup& htmlText)
{
    if (htmlText != m_txt->htmlText())
        m_txt->setHtmlText(htmlText);
    repaint();
}

void TextArea::appendText(std::string_view text)
{
    m_txt->appendText(text);
    repaint();
}

void TextArea::setTextFormat(const TextFormat& format, bool isDefaultFormat, int beginIndex, int endIndex)
{
    m_txt->setTextFormat(format, beginIndex, endIndex);
    if (isDefaultFormat)
        setDefaultTextFormat(format);
    repaint();
}

TextFormat TextArea::getTextFormat(int beginIndex) const
{
    return m_txt->getTextFormat(std::max(beginIndex, 0));
}

void TextArea::setStyleSheet(StyleSheet sheet)
{
    m_txt->setStyleSheet(std::move(sheet));
    repaint();
}

void TextArea::moveVerticalTo(double value)
{
    if (!isPainted())
        paintUI(); // also off the stage, where the batch would not measure it
    m_scroll.moveYTo(-value);
}

void TextArea::destroy()
{
    Component::destroy();
    m_scroll.destroy();
}

void TextArea::paintUI()
{
    m_txt->setHeight(std::ceil(m_txt->textHeight()));
    getViewport()->fitContentSize();
    m_scroll.paint();
}

} // namespace quarn
