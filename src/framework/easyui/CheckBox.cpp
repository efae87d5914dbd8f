/*
 * Puts a check box in the place of a laid-out clip and gives it the hand cursor.
 */
#include "framework/easyui/CheckBox.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<CheckBox> CheckBox::createCheckBoxOnStage(DisplayObject* mc)
{
    auto box = adopt<CheckBox>(mc);
    box->setButtonMode(true);
    return box;
}

} // namespace quarn
