/*
 * Shows the legion applied to while the application is pending. From here the commander can write
 * to its leader, look at the legion list or withdraw; a confirmed withdrawal finishes the screen.
 */
#include "game/view/legion/WaitForCheck.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/view/common/Players.h"
#include "game/view/legion/KeptLegion.h"

namespace quarn {

WaitForCheck::WaitForCheck()
    : Screen("Legion_WaitForCheckMC", {{LegionProxy::CANCELAPPLYSUCCESS, &WaitForCheck::finish},
                                       {LegionProxy::CANCELAPPLYFAILED, &WaitForCheck::showFailure}})
{
    button("mailBtn", {this, &WaitForCheck::_onMail});
    buttonTo("listBtn", Constants::DO_LEGION_LIST);
    button("cancelBtn", {this, &WaitForCheck::_onWithdraw});
}

void WaitForCheck::onOpen(const Notification&)
{
    // One reference serves all the fields, so they describe the same legion. Without a kept legion
    // they are filled from the blank one.
    const Ref<Legion> legion = keptLegion();
    field("nameTxt")->setText(legion->getName());
    field("leaderTxt")->setText(legion->getChairManName());
    field("levelTxt")->setNumber(legion->getLevel());
    field("memTxt")->setText(headCount(*legion));
}

void WaitForCheck::_onMail()
{
    sendNotification(Constants::DO_WRITEMAIL, playerNamed(keptLegion()->getChairManName()));
}

void WaitForCheck::_onWithdraw()
{
    Progress::open();
    Model::legionProxy()->cancelApply();
}

} // namespace quarn
