#pragma once

#include "runtime/text/TextField.h"

namespace quarn {

/// The parts of a text or amount input: the placed text field itself, or a clip's "txt" and optional "defaultTxt".
struct InputParts {
    explicit InputParts(DisplayObject* placed);

    /// Does nothing without a hint.
    void setHintVisible(bool visible) const;

    Ref<TextField> txt;
    Ref<TextField> defaultTxt;
};

} // namespace quarn
