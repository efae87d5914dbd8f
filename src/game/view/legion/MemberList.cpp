/*
 * Lists the legion's members and lets an officer move them on the ladder or expel them. A button
 * in a cell asks for confirmation, and only then is the proxy method called that came with it. The
 * proxy's answer reaches the page, not the cell: success reloads the list and shows a message,
 * failure is shown as it is.
 */
#include "game/view/legion/MemberList.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/view/common/PlayerCell.h"
#include "game/view/common/Requests.h"
#include "game/view/legion/Duties.h"

namespace quarn {

namespace {

using Change = void (LegionProxy::*)(const Player*);

// The stored action holds its own reference to the member, so the player outlives the list row
// while the question is open.
void offer(const std::string& question, Change change, Ref<Player> member)
{
    confirmRequest(question, [change, member] { (Model::legionProxy()->*change)(member); });
}

/// The action of a button that moves a member on the ladder of duties.
Callback<Player*> moving(int steps, std::string_view questionID, Change change)
{
    // The closure keeps questionID as a view, not a copy, so pass only text that outlives the
    // button, such as the literals below.
    return [=](Player* member) {
        // For an elite, +1 names vice leader and -1 names member. For a plain member -1 leaves the
        // ladder, the duty is null and the click does nothing.
        if (const BasicObject* duty = dutyAfter(*member, steps))
            offer(LocaleManager::getString(questionID, member->getName(), duty->getName()), change, member);
    };
}

void offerExpulsion(Player* member)
{
    offer(LocaleManager::getString("Legion.MENDELETE", member->getName()), &LegionProxy::deleteMember, member);
}

class MemberCell : public PlayerCell {
public:
    MemberCell()
        : PlayerCell("Legion_MemberCellMC")
        , m_officerBtns{button("upBtn", moving(+1, "Legion.MENUP", &LegionProxy::upMember)),
                        button("downBtn", moving(-1, "Legion.MENDOWN", &LegionProxy::downMember)),
                        button("throwBtn", offerExpulsion)}
    {}

private:
    void showFigures(const Player& member) override
    {
        field("posTxt")->setText(nameOf(member.getLegionDuty()));
        field("jifenTxt")->setNumber(member.getLegionScore());
        field("rankTxt")->setNumber(member.getScore());
        showLastOnline(field("activeTxt"), member);
        for (Button* action : m_officerBtns)
            action->setEnabled(mayManage(member));
        // The commander's own row offers no mail to oneself.
        mailButton()->setEnabled(!member.equals(ProxyUtils::getPlayer()));
    }

    Ref<Button> m_officerBtns[3];
};

void requestMembers(int page, const std::string& name)
{
    Model::legionProxy()->getLegionMember(page, name);
}

} // namespace

MemberList::MemberList(DisplayObject* view)
    : PlayerListPage(view, cellClass<MemberCell>(),
                     {requestMembers, LegionProxy::GETMEMBERCOMPLETED, LegionProxy::GETMEMBERFAILED})
{
    listen({{LegionProxy::UPSUCCESS, reloading("Legion.MENUPSUCCESS")},
            {LegionProxy::DOWNSUCCESS, reloading("Legion.MENDOWNSUCCESS")},
            {LegionProxy::DELETESUCCESS, reloading("Legion.MENDELETESUCCESS")},
            {LegionProxy::UPFAILED, &MemberList::showFailure},
            {LegionProxy::DOWNFAILED, &MemberList::showFailure},
            {LegionProxy::DELETEFAILED, &MemberList::showFailure}});
}

NotificationHandler MemberList::reloading(std::string_view stringID)
{
    // The ID is copied into a string because the handler runs long after the caller's view may
    // have ended.
    return {this, [this, id = std::string(stringID)] {
                players().reload();
                showMessage(id);
            }};
}

} // namespace quarn
