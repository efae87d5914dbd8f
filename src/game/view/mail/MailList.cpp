/*
 * Shows the mailbox page by page. The paged list calls requestMails for the page it wants, and the
 * proxy's answer returns as a notification that fills the list. Picking a row sends its mail on to
 * the detail screen, and the delete button, once confirmed, acts on the whole page shown.
 */
#include "game/view/mail/MailList.h"

#include "framework/easyui/ListCell.h"
#include "game/model/MailProxy.h"
#include "game/model/Model.h"
#include "game/view/common/Requests.h"

namespace quarn {

namespace {

class MailCell : public ListCell<Mail> {
public:
    MailCell()
        : ListCell("Mail_CellMC")
    {}

private:
    void show(const Mail& mail) override
    {
        clip().text("nameTxt")->setText(mail.getFromUser());
        clip().text("titleTxt")->setText(mail.getName());
        clip().text("timeTxt")->setText(mail.getTime());
        // Frame 1 marks a read mail, frame 2 an unread one.
        clip().clip("readIcon")->gotoAndStop(mail.isRead() ? 1 : 2);
    }
};

// The string belongs to the signature the paged list calls; only the page number matters here.
void requestMails(int page, const std::string&)
{
    Model::mailProxy()->getMailList(page);
}

} // namespace

MailList::MailList()
    : Screen("Mail_MC", {{MailProxy::GETLISTCOMPLETED, &MailList::_onList},
                         {MailProxy::DELETESUCCESS, &MailList::_onDeleted},
                         {MailProxy::DELETEFAILED, &MailList::showFailure}})
    , m_mails(make<PagedList>(clip(), cellClass<MailCell>(), requestMails))
{
    listen({{MailProxy::GETLISTFAILED, {m_mails, &PagedList::fail}},
            // The mail that is being read loses its mark of a new one.
            {MailProxy::GETDETAILCOMPLETED, {m_mails, &PagedList::redraw}}});
    m_mails->list()->addSelectionChangedListener({this, &MailList::_onPick});

    buttonTo("writeBtn", Constants::DO_WRITEMAIL);
    const auto offerDeletion = [this] {
        confirmRequest(LocaleManager::getString("Mail.DELETETIP"), {this, &MailList::deletePage});
    };
    m_deleteBtn = button("deleteBtn", {this, offerDeletion});
}

void MailList::onOpen(const Notification&)
{
    m_mails->clear();
    // Stays disabled until _onList has received a page with at least one mail.
    m_deleteBtn->setEnabled(false);
    m_mails->load(1);
}

void MailList::_onList(const Notification& answer)
{
    m_mails->show<Mail>(answer);
    m_deleteBtn->setEnabled(!m_mails->list()->getListData().empty());
}

void MailList::_onPick()
{
    DataList* list = m_mails->list();
    if (Mail* mail = list->getSelectedItem().as<Mail>())
        sendNotification(Constants::DO_MAILDETAIL, mail);
    // Dropping the selection lets the same mail be picked twice running. That is itself a
    // selection change, hence the Silence around it.
    const Silence quiet(list);
    list->setSelectedIndex(-1);
}

void MailList::deletePage()
{
    std::vector<Ref<Mail>> mails;
    for (const Any& item : m_mails->list()->getListData())
        mails.emplace_back(item.as<Mail>());
    // An answer that was under way may have emptied the page while the player thought it over.
    if (mails.empty())
        Progress::close();
    Model::mailProxy()->deleteMail(mails);
}

void MailList::_onDeleted()
{
    Progress::close();
    // A deletion made from the detail screen ends in the same notification, so it refreshes the
    // list too.
    m_mails->refresh();
}

} // namespace quarn
