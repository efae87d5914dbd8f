#pragma once

#include "framework/easyui/ComboBox.h"
#include "framework/easyui/ComboBoxStageRender.h"

namespace quarn {

/// Adopts a combo box whose choices open in the popup of that symbol. Nothing is chosen yet.
Ref<ComboBox> createChooser(DisplayObject* placed, std::string_view popupSymbol, AnyList choices,
                            const ComboBoxStageRender::BtnRender& labelOption = {});

/// For `createChooser`: labels each option with its choice's text.
void labelWithText(int index, Button* option, const Any& choice);

} // namespace quarn
