/*
 * Shows what a battle cost and claims it on a chosen policy. Opening sends two requests, one for
 * the losses and one for the policies, and each answer fills its own part of the dialog. The claim
 * then pairs the report kept from onOpen with the policy at the chosen row. Buying a policy
 * meanwhile fetches the list again, so it can be used here.
 */
#include "game/view/trade/Claims.h"

#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/model/core/report/BattleReport.h"
#include "game/view/trade/Policies.h"

namespace quarn {

namespace {

// Policies past this count are neither shown nor open to choice.
constexpr int Rows = 2;

} // namespace

Claims::Claims()
    : ActionDialog("Claims_MC", {StarProxy::CLAIMSSUCCESS, StarProxy::CLAIMSFAILED, "Money.CLAIMSSUCCESS"})
    , m_choices(clip(), "rdo")
{
    listen({{BattleProxy::GETBATTLELOSTCOMPLETED, &Claims::_onLoss},
            {StarProxy::GETINSURANCECOMPLETED, &Claims::_onPolicies},
            {StarProxy::BUYINSURANCESUCCESS, fetchPolicies},
            {BattleProxy::GETBATTLELOSTFAILED, &Claims::showFailure},
            {StarProxy::GETINSURANCEFAILED, &Claims::showFailure}});
    button("buyBtn", openInsurancePage);
    showRows({});
}

Claims::~Claims() = default;

void Claims::onOpen(const Notification& notification)
{
    m_report = notification.body<BattleReport>();
    if (!m_report)
        return close();
    Progress::open();
    Model::battleProxy()->getBattleLost(m_report);
    fetchPolicies();
}

// Row numbers double as indices into the policies. With one policy, row 1 gets null and loses its
// option, picture and text.
void Claims::showRows(const Policies& policies)
{
    for (int row = 0; row < Rows; ++row) {
        const Insurance* policy = row < std::ssize(policies) ? policies[row].get() : nullptr;
        m_choices.at(row)->setVisible(policy != nullptr);
        showPlanPicture(clip().clip(concat("n", row)), policy);
        field(concat("t", row))
            ->setText(policy ? concat('(', LocaleManager::getString("Money.CLAIMSMAXIMUM", coverOf(*policy)), ')')
                             : "");
    }
    // An earlier choice of row 1 could point past the end of a shorter list, so the choice goes
    // back to the first.
    m_choices.select(0);
    field("emptyTxt")->setVisible(policies.empty());
}

void Claims::_onLoss(const Notification& notification)
{
    const BattleLoss loss = notification.getBody().valueOr(BattleLoss());
    field("metalTxt")->setNumber(loss.metal);
    field("crystalTxt")->setNumber(loss.crystal);
    field("hhTxt")->setNumber(loss.hh);
}

void Claims::_onPolicies(const Notification& notification)
{
    Progress::close();
    m_policies = policiesIn(notification);
    showRows(*m_policies);
}

void Claims::_onAction()
{
    // Without an answer it is unknown whether there are policies, so nothing happens; an empty
    // answer instead offers the insurance page.
    if (!m_policies)
        return;
    if (m_policies->empty())
        return MessageBox::open(LocaleManager::getString("Money.CLAIMSNOINSURANCE"), MessageBox::BOTH,
                                openInsurancePage);
    Progress::open();
    Model::starProxy()->claims((*m_policies)[m_choices.getSelectedIndex()], m_report);
}

void Claims::announceSuccess(std::string_view textID)
{
    MessageBox::open(LocaleManager::getString(textID), MessageBox::BOTH,
                     [] { sendNotification(Constants::DO_CLAIMASSETS); });
}

} // namespace quarn
