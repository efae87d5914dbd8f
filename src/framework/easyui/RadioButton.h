#pragma once

#include "framework/easyui/Button.h"

namespace quarn {

/// A button that is always a toggle, meant for a `ButtonGroup`.
class RadioButton : public Button {
public:
    static Ref<RadioButton> createRadioButtonOnStage(DisplayObject* mc);
    explicit RadioButton(DisplayObject* mc)
        : Button(mc, true)
    {}

    void setToggle(bool) override {}
};

} // namespace quarn
