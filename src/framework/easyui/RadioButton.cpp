/*
 * Adopts a placed clip as a radio button and switches its button mode on.
 */
#include "framework/easyui/RadioButton.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<RadioButton> RadioButton::createRadioButtonOnStage(DisplayObject* mc)
{
    auto button = adopt<RadioButton>(mc);
    button->setButtonMode(true);
    return button;
}

} // namespace quarn
