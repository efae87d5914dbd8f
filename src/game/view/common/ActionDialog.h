#pragma once

#include "game/view/Screen.h"

namespace quarn {

/// A dialog with one command for the server behind its "doBtn". It adopts "cancelBtn" and the optional "chargeBtn",
/// shows the server's refusal, and stays open after a success.
class ActionDialog : public Screen {
public:
    /// The two notifications that answer the command, and the language text of its success.
    struct Outcome {
        std::string_view success;
        std::string_view failure;
        std::string_view successTextID;
    };

protected:
    ActionDialog(std::string_view symbol, const Outcome& outcome);

    virtual void _onAction() = 0;
    /// On a success the busy popup closes, and then these two run.
    virtual void afterSuccess() {}
    virtual void announceSuccess(std::string_view textID) { showMessage(textID); }
};

} // namespace quarn
