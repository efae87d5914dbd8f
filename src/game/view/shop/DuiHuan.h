#pragma once

#include "game/view/Screen.h"

namespace quarn {

class TextInput;
class Value;

/// The dialog that redeems a code. The server's answer is the whole message, be it a reward or a refusal.
class DuiHuan : public Screen {
public:
    DuiHuan();
    ~DuiHuan() override;

    void onOpen(const Notification&) override;
    void onClose(const Notification&) override;

private:
    void _onRedeem();
    void _onAnswer(const Value& answer);
    void _onFault(const Value& fault);
    void conclude(const std::string& message);

    Ref<TextInput> m_code;
};

} // namespace quarn
