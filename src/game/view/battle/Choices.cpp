/*
 * Turns a combo box already placed on the stage into one whose closed box and popup buttons take
 * their text from the same caption function, passed by value into both callbacks.
 */
#include "game/view/battle/Choices.h"

#include "framework/easyui/ComboBoxStageRender.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<ComboBox> adoptChoices(DisplayObject* placed, std::string_view popupSymbol, std::string (*caption)(const Any&))
{
    const auto popup = make<ComboBoxStageRender>(Library::create(popupSymbol));
    popup->setBtnRender([caption](int, Button* option, const Any& item) {
        // An empty label would leave the previous one standing.
        option->setText(item.hasValue() ? caption(item) : " ");
        option->setEnabled(item.hasValue());
    });
    auto combo = ComboBox::createComboBoxOnStage(placed, [caption](DisplayObject* content, const Any& item) {
        // Here an empty text does clear the box, so no space is needed.
        as<TextField>(content)->setText(item.hasValue() ? caption(item) : "");
    });
    combo->setComboBoxRender(popup);
    return combo;
}

} // namespace quarn
