/*
 * Shows the commander's duty, scores and bonuses beside those of the next rank, and edits the
 * personal note. Opening only sends a request; the fields are filled from the shared player object
 * once the success notification arrives. Saving the note and quitting also go through the proxy
 * and end in a notification.
 */
#include "game/view/legion/MyInfo.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Rank.h"
#include "game/view/common/Marks.h"
#include "game/view/common/Requests.h"

namespace quarn {

MyInfo::MyInfo(DisplayObject* view)
    : ClipMediator(view, {{LegionProxy::GETUSERINFOSUCCESS, &MyInfo::_onInfo},
                          {LegionProxy::EDITUSERINFOSUCCESS, &MyInfo::_onSaved},
                          {LegionProxy::GETUSERINFOFAILED, &MyInfo::showFailure},
                          {LegionProxy::EDITUSERINFOFAILED, &MyInfo::showFailure},
                          {LegionProxy::QUITFAILED, &MyInfo::showFailure}})
{
    button("editBtn", {this, &MyInfo::_onSave});
    button("resetBtn", {this, &MyInfo::showNote});
    button("exitBtn", {this, &MyInfo::_onExit});
}

void MyInfo::onOpen(const Notification&)
{
    Progress::open();
    Model::legionProxy()->getUserInfo();
}

void MyInfo::_onInfo()
{
    Progress::close();
    const Player* commander = ProxyUtils::getPlayer();
    const Rank* rank = commander->getRank();
    field("posTxt")->setText(nameOf(commander->getLegionDuty()));
    field("rankTxt")->setNumber(commander->getScore());
    field("scoreTxt")->setNumber(commander->getLegionScore());
    field("jxTxt")->setText(nameOf(rank));
    // Attack and guard get the same bonus, so a single percentage fills both fields.
    for (const char* name : {"attackTxt", "guardTxt"})
        field(name)->setText(concat(commander->getLegionAdd(), "%"));
    showNote();

    // Null both without a rank and when no rank follows; the score and the two bonuses then read
    // "--".
    const Ref<Rank> next = rank ? rank->getNextRank() : nullptr;
    field("nextJunxianTxt")->setText(nameOrDashes(next));
    field("nextJifenTxt")->setText(next ? toText(next->getJifen()) : "--");
    for (const char* name : {"nextAttackTxt", "nextGuardTxt"})
        field(name)->setText(next ? concat(next->getAdd(), "%") : "--");
}

void MyInfo::showNote()
{
    // Reads the note from the player object, so whatever was typed but not saved is overwritten.
    // That makes this the reset action as well as the refresh.
    field("infoEditTxt")->setText(ProxyUtils::getPlayer()->getLegionInfo());
}

void MyInfo::_onSave()
{
    Progress::open();
    Model::legionProxy()->editUserInfo(field("infoEditTxt")->text());
}

void MyInfo::_onSaved()
{
    showOutcome("LegionProxy.EDITUSERINFOSUCCESS");
    showNote();
}

void MyInfo::_onExit()
{
    // Only a failed quit is handled on this page; on success LegionMain closes the frame around
    // it.
    confirmRequest(LocaleManager::getString("Legion.QUIT"), [] { Model::legionProxy()->quitLegion(); });
}

} // namespace quarn
