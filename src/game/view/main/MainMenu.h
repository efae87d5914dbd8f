#pragma once

#include "framework/easyui/PagePanel.h"

namespace quarn {

/// Makes a placed clip the main screen's menu strip, in which a pick sends the entry's notification.
Ref<PagePanel> createMainMenu(DisplayObject* placed);

} // namespace quarn
