#pragma once

#include "framework/easyui/Button.h"

namespace quarn {

/// A button that is always a toggle.
class CheckBox : public Button {
public:
    static Ref<CheckBox> createCheckBoxOnStage(DisplayObject* mc);
    explicit CheckBox(DisplayObject* mc)
        : Button(mc, true)
    {}

    void setToggle(bool) override {}
};

} // namespace quarn
