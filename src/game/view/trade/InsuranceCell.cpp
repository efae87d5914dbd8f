/*
 * Draws one policy and sends its cancellation. A press passes through confirm(), which a subclass
 * can override to ask first, and the answer is handled once per screen by announceCancelled(), not
 * by the row.
 */
#include "game/view/trade/InsuranceCell.h"

#include "framework/easyui/Button.h"
#include "game/lang/LocaleManager.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"
#include "game/view/trade/Policies.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

std::string orDashes(const std::string& time)
{
    return time.empty() ? "--" : time;
}

} // namespace

void InsuranceCell::announceCancelled()
{
    Progress::close();
    MessageBox::open(LocaleManager::getString("Trade.CANCELINSURANCESUCCESS"));
    fetchPolicies();
}

InsuranceCell::InsuranceCell(std::string_view symbol)
    : ListCell(symbol)
    , m_cancelBtn(Button::createButtonOnStage(clip().child("cancelBtn")))
{
    m_cancelBtn->addActionListener({this, &InsuranceCell::_onCancel});
}

InsuranceCell::~InsuranceCell() = default;

void InsuranceCell::reset()
{
    // Runs for blank rows too: with a null item the picture and all the parts are hidden.
    showPlanPicture(clip().clip("nameMC"), getItem());
    for (const std::string_view part : {"labels", "endTime", "time", "moneyTxt", "cancelBtn"})
        clip().child(part)->setVisible(getItem() != nullptr);
}

void InsuranceCell::show(const Insurance& policy)
{
    clip().text("endTime")->setText(orDashes(policy.getEndTime()));
    clip().text("time")->setText(orDashes(policy.getUseTime()));
    clip().text("moneyTxt")->setNumber(coverOf(policy));
    // An empty use time means that the policy is unused, and only then can it be cancelled.
    m_cancelBtn->setEnabled(policy.getUseTime().empty());
}

void InsuranceCell::_onCancel()
{
    if (!getItem())
        return;
    // The callback holds its own reference to the policy, because it may run after the row has
    // been given another item.
    confirm([policy = Ref<Insurance>(getItem())] {
        Progress::open();
        Model::starProxy()->cancelInsurance(policy);
    });
}

} // namespace quarn
