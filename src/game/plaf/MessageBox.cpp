/*
 * Shows messages through a single popup that is built once and reused. Opening stores the text
 * with its callbacks, lays the box out and shows it. A button or `close` then runs the matching
 * callback, and the box goes away unless that callback has opened another message.
 */
#include "game/plaf/MessageBox.h"

#include "framework/easyui/Button.h"
#include "game/plaf/AbstractPopup.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace quarn {

namespace {

class Alert : public AbstractPopup {
public:
    struct Message {
        std::string text;
        MessageBox::Buttons buttons = MessageBox::ONE;
        Callback<> onAction;
        Callback<> onCancel;
    };

    Alert()
    {
        addChild(m_clip);
        m_doBtn->addActionListener({this, [this] { answer(m_message.onAction); }});
        m_cancelBtn->addActionListener({this, &Alert::cancel});
        m_closeBtn->addActionListener({this, &Alert::cancel});
    }

    void show(Message message)
    {
        m_message = std::move(message);
        ++m_messagesShown;
        open();
    }

    void cancel() { answer(m_message.onCancel); }

private:
    /// Keeps the buttons on the stage however much a server has to say.
    static constexpr double MaxTextHeight = 700;

    void answer(const Callback<>& callback)
    {
        // If the count is 3 and the callback opens a message, it becomes 4, so the box stays up
        // for the new message. Without this check the new message would be closed at once.
        const int answered = m_messagesShown;
        callback();
        if (m_messagesShown == answered) // else the callback has opened the next message
            close();
    }

    void paintContent() override
    {
        TextField* txt = m_clip->text("txt");
        txt->setText(m_message.text);
        const double textHeight = std::min(txt->textHeight(), MaxTextHeight);
        txt->setHeight(textHeight);
        // Text 40 high sits at (294 - 40) / 2 - 40 = 87, and its buttons stay at the minimum of
        // 205. Text 100 high would sit at 57, so it is held at 71, and the buttons move down to 71
        // + 100 + 40 = 211.
        txt->setY(std::max((294 - textHeight) / 2 - 40, 71.0));

        const bool both = m_message.buttons == MessageBox::BOTH;
        const double buttonsTop = std::max(txt->y() + textHeight + 40, 205.0);
        m_doBtn->setVisible(m_message.buttons != MessageBox::NONE);
        m_doBtn->setPosition(both ? 109 : 205, buttonsTop);
        m_cancelBtn->setVisible(both);
        m_cancelBtn->setPosition(321, buttonsTop);
        // Without `BOTH` neither cancelling button shows, so `onCancel` can then run only through
        // `MessageBox::close`.
        m_closeBtn->setVisible(both);
        m_clip->child("bg")->setHeight(buttonsTop + m_doBtn->height() + 45);
    }

    Ref<MovieClip> m_clip = Library::create("Lib_Alert");
    Ref<Button> m_doBtn = Button::createButtonOnStage(m_clip->child("doBtn"));
    Ref<Button> m_cancelBtn = Button::createButtonOnStage(m_clip->child("cancelBtn"));
    Ref<Button> m_closeBtn = Button::createButtonOnStage(m_clip->child("closeBtn"));
    Message m_message;
    int m_messagesShown = 0;
};

Alert& alert()
{
    static Immortal<Alert> instance;
    return *instance;
}

} // namespace

void MessageBox::open(std::string_view text, Buttons buttons, Callback<> onAction, Callback<> onCancel)
{
    alert().show({std::string(text), buttons, std::move(onAction), std::move(onCancel)});
}

void MessageBox::close()
{
    // The last message stays stored after the box closes. Without this check, a `close` with
    // nothing showing would call its `onCancel` again.
    if (isShowing())
        alert().cancel();
}

bool MessageBox::isShowing()
{
    return alert().isOnStage();
}

} // namespace quarn
