/*
 * Lets officers edit the legion's two announcements and write to the legion. Both editors share
 * the same code, told apart by the Announcement value: restore copies the kept text into the
 * field, and save sends the field's text to the proxy. Other members see the same texts in fields
 * that take no input.
 */
#include "game/view/legion/Manager.h"

#include "framework/utils/StringUtils.h"
#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/view/legion/Duties.h"
#include "game/view/legion/KeptLegion.h"

namespace quarn {

Manager::Manager(DisplayObject* view)
    : ClipMediator(view, {{LegionProxy::EDITANNOUNCESUCCESS, &Manager::_onSaved},
                          {LegionProxy::EDITANNOUNCEFAILED, &Manager::showFailure}})
    , m_editBtns{button("doOuterBtn", {this, [this] { save(External); }}),
                 button("resetOuterBtn", {this, [this] { restore(External); }}),
                 button("doInnerBtn", {this, [this] { save(Internal); }}),
                 button("resetInnerBtn", {this, [this] { restore(Internal); }})}
    , m_mailBtn(button("mailBtn", [] { sendNotification(Constants::DO_WRITEMAIL, keptLegion()); }))
{}

void Manager::onOpen(const Notification&)
{
    for (const Announcement which : {External, Internal}) {
        editor(which)->setInput(isOfficer());
        restore(which);
    }
    for (Button* editBtn : m_editBtns)
        editBtn->setVisible(isOfficer());
    m_mailBtn->setEnabled(isOfficer());
}

TextField* Manager::editor(Announcement which) const
{
    return field(which == External ? "outerEditTxt" : "innerEditTxt");
}

std::string Manager::savedText(Announcement which)
{
    return which == External ? keptLegion()->getDescription() : keptLegion()->getParadigm();
}

void Manager::restore(Announcement which)
{
    editor(which)->setText(savedText(which));
}

void Manager::save(Announcement which)
{
    const std::string text = StringUtils::trim(editor(which)->text());
    // Trimming comes first, so " hi " counts as unchanged when "hi" is kept. Blank and unchanged
    // texts get the same message and cause no request.
    if (text.empty() || text == savedText(which))
        return showMessage("Legion.MANAGEREMPTYCONTENT");
    // The success handler takes nothing from the notification, so the edited announcement is
    // remembered here, before the request goes out.
    m_saving = which;
    Progress::open();
    Model::legionProxy()->editLegionAnnounce(text, which == External);
}

void Manager::_onSaved()
{
    // Only the saved editor is refilled; a draft in the other one survives.
    restore(m_saving);
    showOutcome("Legion.MANAGEREDITSUCCESS");
}

} // namespace quarn
