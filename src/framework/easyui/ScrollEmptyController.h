#pragma once

#include "framework/easyui/IScrollController.h"

namespace quarn {

/// The controller of content that must never scroll.
class ScrollEmptyController : public IScrollController {
public:
    void initialize(Component*, Viewport*, DisplayObject*, DisplayObject*) override {}
    void onPaint() override {}
    void destroy() override {}
    void moveTo(double, double) override {}
    bool isAdjusting() const override { return false; }
};

} // namespace quarn
