#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

class TextInput;

/// Renames the current planet. The server judges the name.
class ChangeStarName : public ActionDialog {
public:
    ChangeStarName();
    ~ChangeStarName() override;

    void onOpen(const Notification&) override { showName(); }
    void onClose(const Notification&) override;

private:
    void showName();

    void _onAction() override;
    void afterSuccess() override;

    Ref<TextInput> m_input;
};

} // namespace quarn
