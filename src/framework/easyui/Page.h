#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/IntRangeComponent.h"

namespace quarn {

/// A pager over pages counted from 1. A typed page becomes the value only through the jump button.
class Page : public IntRangeComponent {
public:
    static Ref<Page> createPageOnStage(DisplayObject* mc, double minimum = 1, double value = 1, double maximum = 1);
    explicit Page(DisplayObject* mc, double minimum = 1, double value = 1, double maximum = 1);

    void destroy() override;

protected:
    void paintUI() override;

private:
    Ref<Button> m_startBtn;
    Ref<Button> m_prevBtn;
    Ref<Button> m_jumpBtn;
    Ref<Button> m_nextBtn;
    Ref<Button> m_endBtn;
    Ref<TextField> m_totalTxt;
};

} // namespace quarn
