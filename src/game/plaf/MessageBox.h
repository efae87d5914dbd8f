#pragma once

#include "runtime/core/Callback.h"

#include <string_view>

namespace quarn {

/// The one message popup. A new message replaces the one that shows, whose callbacks are then never called.
class MessageBox {
public:
    MessageBox() = delete;

    enum Buttons { NONE, ONE, BOTH };

    /// The text is plain. OK calls `onAction`; Cancel, the corner button and `close` call `onCancel`.
    static void open(std::string_view text = "", Buttons buttons = ONE, Callback<> onAction = {},
                     Callback<> onCancel = {});
    static void close();
    static bool isShowing();
};

} // namespace quarn
