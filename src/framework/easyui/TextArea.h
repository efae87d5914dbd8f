#pragma once

#include "framework/easyui/ScrollParts.h"
#include "runtime/text/TextField.h"

namespace quarn {

/// Scrolls the multi-line text, plain or rich, of its clip's part "txt".
class TextArea : public Component {
public:
    static Ref<TextArea> createTextAreaOnStage(DisplayObject* mc, ControllerClass controller = nullptr);
    explicit TextArea(DisplayObject* mc, ControllerClass controller = nullptr);

    void setText(std::string_view text);
    void setHtmlText(const Markup& htmlText);
    void appendText(std::string_view text);

    /// Formats a range, by default all of the text, and with `isDefaultFormat` also the text set later.
    void setTextFormat(const TextFormat& format, bool isDefaultFormat = true, int beginIndex = -1, int endIndex = -1);
    TextFormat getTextFormat(int beginIndex = -1) const;
    void setDefaultTextFormat(const TextFormat& format) { m_txt->setDefaultTextFormat(format); }
    const TextFormat& getDefaultTextFormat() const { return m_txt->defaultTextFormat(); }
    void setStyleSheet(StyleSheet sheet);
    const StyleSheet& getStyleSheet() const { return m_txt->styleSheet(); }

    /// Listen here for links.
    TextField* getTextField() const { return m_txt; }
    IScrollController* getController() const { return m_scroll.controller; }
    Viewport* getViewport() const { return m_scroll.viewport; }

    /// The value is the distance from the start, 0 or more. It is clamped to the text last set, so `MaxReal` shows its
    /// end.
    void moveVerticalTo(double value);
    void moveHorizontalTo(double value) { m_scroll.moveXTo(-value); }

    void destroy() override;

protected:
    void paintUI() override;

private:
    Ref<TextField> m_txt;
    ScrollParts m_scroll;
};

} // namespace quarn
