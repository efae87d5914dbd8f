/*
 * Finds the text field of an input and its optional hint, accepting either a bare field or a clip
 * that holds both.
 */
#include "framework/easyui/InputParts.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

InputParts::InputParts(DisplayObject* placed)
    : txt(as<TextField>(placed))
{
    if (txt)
        return;
    findParts([&] {
        const Sprite* clip = placedAs<Sprite>(placed);
        txt = clip->text("txt");
        defaultTxt = as<TextField>(clip->getChildByName("defaultTxt"));
    });
    // Keeps the hint from catching taps meant for the field.
    if (defaultTxt)
        defaultTxt->setMouseEnabled(false);
}

void InputParts::setHintVisible(bool visible) const
{
    if (defaultTxt)
        defaultTxt->setVisible(visible);
}

} // namespace quarn
