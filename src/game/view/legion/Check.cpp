/*
 * Lists the applications to the legion page by page, with a button to accept and one to refuse on
 * each row. Both go directly to LegionProxy; the page listens for the outcome, refreshes with a
 * message that fits the decision, and shows a failure otherwise.
 */
#include "game/view/legion/Check.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/view/common/PlayerCell.h"

namespace quarn {

namespace {

class ApplicantCell : public PlayerCell {
public:
    ApplicantCell()
        : PlayerCell("Legion_CheckCellMC")
    {
        requestButton("passBtn", Model::legionProxy(), &LegionProxy::doApply);
        requestButton("refuseBtn", Model::legionProxy(), &LegionProxy::refuseApply);
    }

private:
    // The field called rankTxt shows the score, and timeTxt the time of the application.
    void showFigures(const Player& applicant) override
    {
        field("rankTxt")->setNumber(applicant.getScore());
        field("timeTxt")->setText(applicant.getApplyTime());
        showLastOnline(field("activeTxt"), applicant);
    }

    // Replaces the mail action of PlayerCell: the applicant travels as a MailRecipient, not as a
    // bare Player.
    void writeMail(Player* applicant) const override
    {
        Sender::getInstance().sendNotification(Constants::DO_WRITEMAIL, MailRecipient{applicant});
    }
};

void requestApplicants(int page, const std::string&)
{
    Model::legionProxy()->getApply(page);
}

} // namespace

Check::Check(DisplayObject* view)
    : PlayerListPage(view, cellClass<ApplicantCell>(),
                     {requestApplicants, LegionProxy::GETAPPLYCOMPLETED, LegionProxy::GETAPPLYFAILED})
{
    listen({{LegionProxy::DOAPPLYSUCCESS, refreshing("Legion.CHECKAGREESUCCESS")},
            {LegionProxy::REFUSEAPPLYSUCCESS, refreshing("Legion.CHECKREFUSESUCCESS")},
            {LegionProxy::DOAPPLYFAILED, &Check::showFailure},
            {LegionProxy::REFUSEAPPLYFAILED, &Check::showFailure}});
}

} // namespace quarn
