#pragma once

#include "framework/easyui/ComboBox.h"

namespace quarn {

/// Adopts a combo box whose closed box and whose popup's buttons both show an item by its caption. A button without an
/// item is blank and disabled.
Ref<ComboBox> adoptChoices(DisplayObject* placed, std::string_view popupSymbol, std::string (*caption)(const Any&));

} // namespace quarn
