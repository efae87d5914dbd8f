/*
 * Shows the chat lines and posts the player's own to the chosen channel. The filters, and opening
 * the screen, ask the proxy for lines, and the answer arrives in `_onLines`. The channel in
 * `m_channel` changes through the picker, which ends in `pick`, or through a tap on a name, which
 * goes straight to the private channel. Posting leaves the input untouched until the server
 * answers: `_onPosted` clears it, and `_onRefused` keeps the line for another try.
 */
#include "game/view/chat/ChatDetail.h"

#include "framework/easyui/ButtonGroup.h"
#include "framework/easyui/CheckBox.h"
#include "framework/easyui/TextArea.h"
#include "framework/utils/StringUtils.h"
#include "game/model/ChatProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "game/view/chat/Alert.h"
#include "game/view/common/ChatLines.h"
#include "game/view/common/StarCores.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/TextEvent.h"

namespace quarn {

namespace {

/// In star cores.
constexpr double LoudspeakerPrice = 50;

} // namespace

ChatDetail::ChatDetail()
    : Screen("ChatMC", {{LoginProxy::DOLOGINCOMPLETED, &ChatDetail::enableLegionChoice},
                        {ChatProxy::GETMESSAGECOMPLETED, &ChatDetail::_onLines},
                        {ChatProxy::GETMESSAGEFAILED, &ChatDetail::_onFailed},
                        {ChatProxy::INSERTSUCCESS, &ChatDetail::_onPosted},
                        {ChatProxy::INSERTFAILED, &ChatDetail::_onRefused}})
    , m_textArea(TextArea::createTextAreaOnStage(clip().child("textArea")))
    , m_input(field("inputTxt"))
    , m_alert(make<Alert>(clip().clip("alert")))
    , m_choices(Button::createNumberedToggles(*clip().clip("chn"), "chnBtn"))
{
    for (const char* name : {"chnBtn1", "chnBtn2", "chnBtn3"}) {
        Button* filter = m_filters.emplace_back(CheckBox::createCheckBoxOnStage(clip().child(name)));
        // Selected before the listener is added, so that building the screen fetches nothing;
        // `onOpen` does that.
        filter->setSelected(true);
        filter->addSelectionChangedListener({this, &ChatDetail::fetch});
    }

    const auto group = make<ButtonGroup>(false);
    for (Button* choice : m_choices)
        group->append(choice);
    m_choices[General]->setSelected(true);
    // This order must be that of the enum, because `showChannel` finds a button in `m_currentBtns`
    // by its channel number.
    for (const Channel channel : {Loudspeaker, General, OwnLegion, Private}) {
        m_choices[channel]->addSelectionChangedListener({this, [this, channel] { pick(channel); }});
        m_currentBtns.push_back(button(concat("schnBtn", static_cast<int>(channel)), {this, &ChatDetail::openPicker}));
    }
    // The listeners were not there yet when General was selected above, so its button has to be
    // shown explicitly.
    showChannel(General);
    closePicker();

    m_textArea->setStyleSheet(chatStyleSheet({.size = 26, .leading = 16, .letterSpacing = 4}, 0xB40000));
    m_textArea->getTextField()->addEventListener(TextEvent::LINK, {this, &ChatDetail::_onName});
    m_input->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ChatDetail::_onKey});
    m_input->addEventListener(Event::FOCUS_IN, {this, [this] { showHint(false); }});
    // The hint returns only over an empty input, so it never covers a draft.
    m_input->addEventListener(Event::FOCUS_OUT, {this, [this] { showHint(m_input->text().empty()); }});
    button("sendBtn", {this, &ChatDetail::_onSend});
}

ChatDetail::~ChatDetail() = default;

void ChatDetail::fetch()
{
    Model::chatProxy()->getMessage(m_filters[0]->isSelected(), m_filters[1]->isSelected(), m_filters[2]->isSelected());
}

void ChatDetail::_onLines(const Notification& answer)
{
    if (const auto& lines = *answer.body<std::vector<Ref<Chat>>>(); lines != m_shown) {
        m_shown = lines;
        m_textArea->setHtmlText(chatMarkup(lines));
    }
    // Also done when the list is unchanged, so each answer brings the view back to the newest line
    // at the bottom.
    m_textArea->moveVerticalTo(MaxReal);
}

void ChatDetail::openPicker()
{
    DisplayObject* picker = clip().child("chn");
    // Without this, opening twice would add a second watch on the stage.
    if (picker->isVisible())
        return;
    picker->setVisible(true);
    enableLegionChoice();
    // The release that opens the picker has yet to reach the stage, so only one after a new press closes it.
    const auto awaitRelease = [this] {
        m_stageWatch.add(&Stage::instance(), PointerEvent::types().release, {this, &ChatDetail::closePicker});
    };
    // The press only arms the watch for the release. Choosing an option closes the picker by way
    // of `pick`, and `closePicker` drops both watches.
    m_stageWatch.add(&Stage::instance(), PointerEvent::types().press, {this, awaitRelease});
}

void ChatDetail::closePicker()
{
    clip().child("chn")->setVisible(false);
    m_stageWatch.clear();
}

void ChatDetail::enableLegionChoice()
{
    // Runs after each reload and each time the picker opens, since the player may have joined or
    // left a legion meanwhile.
    m_choices[OwnLegion]->setEnabled(ProxyUtils::getPlayer()->getLegion() != nullptr);
}

void ChatDetail::pick(Channel channel)
{
    // A change of choice also notifies the button that lost its selection; only the newly selected
    // one may switch the channel.
    if (!m_choices[channel]->isSelected())
        return;
    // A private line begins with a name, which means nothing on the other channels.
    if ((channel == Private) != (m_channel == Private))
        m_input->setText("");
    closePicker();
    showChannel(channel);
    // `showChannel` has just hidden both hints, so this must come after it.
    showHint(StringUtils::isEmpty(m_input->text()));
}

void ChatDetail::showChannel(Channel channel)
{
    m_channel = channel;
    // The button that opens the picker also names the channel, so exactly one of the four shows.
    for (Button* current : m_currentBtns)
        current->setVisible(current == m_currentBtns[channel]);
    showHint(false);
}

void ChatDetail::showHint(bool show)
{
    // Only the private and loudspeaker channels have a hint, and at most one of the two shows.
    field("noteTxt")->setVisible(show && m_channel == Private);
    field("noteTxt2")->setVisible(show && m_channel == Loudspeaker);
}

void ChatDetail::setInput(std::string_view text)
{
    m_input->setText(text);
    // Puts the caret behind the text, so that typing goes on after a recipient's name.
    m_input->setSelection(m_input->length(), m_input->length());
}

void ChatDetail::_onName(TextEvent& link)
{
    link.stopPropagation();
    // Keeps the selection from running `pick`; the lines below switch the channel themselves.
    const Silence quiet(m_choices[Private]);
    m_choices[Private]->setSelected(true);
    showChannel(Private);
    // The link's text is the whole name, and the space after it is what `_onPosted` looks for.
    setInput(link.text() + ' ');
}

void ChatDetail::_onSend()
{
    if (m_input->text().empty())
        return;
    // Checked before sending, so a balance of 49 leads to the recharge offer while 50 is enough.
    if (m_channel == Loudspeaker && starCores() < LoudspeakerPrice)
        return offerRecharge("当前的星核不足\n点击 【确定】 购买\n点击 【取消】 返回");
    post();
}

void ChatDetail::_onKey(KeyboardEvent& event)
{
    if (event.key() == Key::Enter)
        post();
}

void ChatDetail::post()
{
    // Indexed by `m_channel`, so the entries must keep the order of the enum.
    const BasicObject* const channels[ChannelCount] = {Chat::LABA(), Chat::ZONGHE(), Chat::LEGION(), Chat::PLAYER()};
    Model::chatProxy()->insertMessage(channels[m_channel], m_input->text());
}

void ChatDetail::_onPosted()
{
    // The recipient stays for the next line.
    const std::string line = m_input->text();
    // "Bob hello there" becomes "Bob ". A line without a space is kept whole, with a space added.
    setInput(m_channel == Private ? line.substr(0, line.find(' ')) + ' ' : "");
}

void ChatDetail::_onRefused(const Notification& failure)
{
    _onFailed(failure);
    // Writes the same text back just to move the caret to its end.
    setInput(m_input->text());
}

void ChatDetail::_onFailed(const Notification& failure)
{
    m_alert->setText(failure.bodyText());
}

} // namespace quarn
