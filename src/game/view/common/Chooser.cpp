#include "game/view/common/Chooser.h"

#include "framework/easyui/Button.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"

namespace quarn {

Ref<ComboBox> createChooser(DisplayObject* placed, std::string_view popupSymbol, AnyList choices,
                            const ComboBoxStageRender::BtnRender& labelOption)
{
    const auto popup = make<ComboBoxStageRender>(Library::create(popupSymbol));
    popup->setBtnRender(labelOption);
    auto chooser = ComboBox::createComboBoxOnStage(placed);
    chooser->setComboBoxRender(popup);
    chooser->setData(std::move(choices));
    return chooser;
}

void labelWithText(int, Button* option, const Any& choice)
{
    option->setText(choice.toString());
}

} // namespace quarn
