#pragma once

#include "framework/easyui/ComboBox.h"

namespace quarn {

/// The words for one choice.
using Caption = std::string (*)(const Any& choice);

/// Adopts a combo box whose choices open in the popup of that symbol. Nothing is chosen yet. Without a caption the
/// layouts hold the words; with one, an option that has no choice is blank and disabled.
Ref<ComboBox> createChooser(DisplayObject* placed, std::string_view popupSymbol, AnyList choices,
                            Caption caption = nullptr);

/// The caption of choices that are texts.
std::string textCaption(const Any& choice);

} // namespace quarn
