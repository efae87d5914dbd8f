#pragma once

#include "framework/utils/Subscriptions.h"
#include "game/model/core/Chat.h"
#include "game/view/Screen.h"

namespace quarn {

class Alert;
class TextArea;
class TextEvent;
class KeyboardEvent;

/// The newest lines of all channels, and the input that posts to one of them.
class ChatDetail : public Screen {
public:
    ChatDetail();
    ~ChatDetail() override;

    void onOpen(const Notification&) override { fetch(); }

private:
    /// In the order of the picker's buttons.
    enum Channel : std::size_t { Loudspeaker, General, OwnLegion, Private, ChannelCount };

    void fetch();
    void openPicker();
    void closePicker();
    void enableLegionChoice();
    void pick(Channel channel);
    void showChannel(Channel channel);
    void showHint(bool show);
    void setInput(std::string_view text);
    void post();

    void _onLines(const Notification& answer);
    void _onName(TextEvent& link);
    void _onSend();
    void _onKey(KeyboardEvent& event);
    void _onPosted();
    void _onRefused(const Notification& failure);
    void _onFailed(const Notification& failure);

    Ref<TextArea> m_textArea;
    /// What the text area shows. A poll brings the whole list again, mostly without news.
    std::vector<Ref<Chat>> m_shown;
    Ref<TextField> m_input;
    Ref<Alert> m_alert;
    std::vector<Ref<Button>> m_filters;
    std::vector<Ref<Button>> m_choices;
    std::vector<Ref<Button>> m_currentBtns;
    Subscriptions m_stageWatch;
    Channel m_channel = General;
};

} // namespace quarn
