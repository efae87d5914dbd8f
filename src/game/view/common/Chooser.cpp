/*
 * Builds a combo box from a placed object and a popup symbol. A caption, if given, words both the
 * options in the popup and the chosen entry.
 */
#include "game/view/common/Chooser.h"

#include "framework/easyui/Button.h"
#include "framework/easyui/ComboBoxStageRender.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace quarn {

Ref<ComboBox> createChooser(DisplayObject* placed, std::string_view popupSymbol, AnyList choices, Caption caption)
{
    const auto popup = make<ComboBoxStageRender>(Library::create(popupSymbol));
    // Stays empty without a caption, and the combo box is then created with no renderer of ours.
    ComboBox::ValueRender showChosen;
    if (caption) {
        popup->setBtnRender([caption](int, Button* option, const Any& choice) {
            // An empty label would leave the previous one standing.
            option->setText(choice.hasValue() ? caption(choice) : " ");
            option->setEnabled(choice.hasValue());
        });
        showChosen = [caption](DisplayObject* content, const Any& choice) {
            // With a caption, the placed box must have a text field as its content, since the cast
            // is used unchecked.
            as<TextField>(content)->setText(choice.hasValue() ? caption(choice) : "");
        };
    }
    auto chooser = ComboBox::createComboBoxOnStage(placed, showChosen);
    chooser->setComboBoxRender(popup);
    chooser->setData(std::move(choices));
    return chooser;
}

std::string textCaption(const Any& choice)
{
    return choice.toString();
}

} // namespace quarn
