#pragma once

#include "framework/easyui/AbstractScrollBar.h"

namespace quarn {

/// Shows where the window lies in dragged content, with a part "thumb" and an optional "track". It takes no input.
class ScrollIndicator : public AbstractScrollBar {
public:
    static Ref<ScrollIndicator> createScrollIndicatorOnStage(DisplayObject* mc, bool vertical = true,
                                                             double minimum = 0, double value = 0, double extent = 0,
                                                             double maximum = 0);
    explicit ScrollIndicator(DisplayObject* mc, bool vertical = true, double minimum = 0, double value = 0,
                             double extent = 0, double maximum = 0);

    void setEnabled(bool enabled) override;

protected:
    void paintUI() override;

private:
    Ref<DisplayObject> m_track;
    Ref<DisplayObject> m_thumb;
};

} // namespace quarn
