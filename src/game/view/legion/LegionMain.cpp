/*
 * Frames the legion pages and decides at each opening which of them the commander may enter. Pages
 * are created once, in the constructor, and TabPages switches between them. A successful quit
 * closes the whole frame.
 */
#include "game/view/legion/LegionMain.h"

#include "game/model/LegionProxy.h"
#include "game/view/legion/Check.h"
#include "game/view/legion/DetailInfo.h"
#include "game/view/legion/Donate.h"
#include "game/view/legion/Duties.h"
#include "game/view/legion/KeptLegion.h"
#include "game/view/legion/Manager.h"
#include "game/view/legion/MemberList.h"
#include "game/view/legion/MyInfo.h"
#include "game/view/legion/Upgrade.h"

namespace quarn {

namespace {

// Zero-based places in the order of the add calls below: 5 is "check" and 6 is "manager". Moving a
// page there means changing these numbers.
constexpr int OfficersTabs[] = {5, 6};

} // namespace

LegionMain::LegionMain()
    : Screen("Legion_ViewMC", {{LegionProxy::QUITSUCCESS, &LegionMain::close}})
    , m_pages(make<TabPages>(clip()))
{
    m_pages->add<DetailInfo>("info");
    m_pages->add<MyInfo>("myInfo");
    m_pages->add<MemberList>("memberList");
    const auto donate = m_pages->add<Donate>("donate");
    m_pages->add<Upgrade>("upgrade");
    m_pages->add<Check>("check");
    m_pages->add<Manager>("manager");
    buttonTo("listBtn", Constants::DO_LEGION_LIST);

    // The shop covers the page at that moment, so only the frame hears of it.
    listen({{LegionProxy::BUYMEDALSUCCESS, {donate, &Donate::outdateStock}}});
}

void LegionMain::onOpen(const Notification&)
{
    field("nameTxt")->setText(keptLegion()->getName());
    // Asked again at each opening, because the duty can change while the screen object lives on.
    for (const int index : OfficersTabs)
        m_pages->tab()->setTabEnabled(index, isOfficer());
    m_pages->select(0);
    m_pages->openSelected();
}

} // namespace quarn
