/*
 * Hosts four tabbed pages, two of which show one unit. Each opening hands that unit to those two
 * pages before the selected page is opened. A progress display goes up while the parts are
 * requested and comes down when they have arrived.
 */
#include "game/view/upgrade/UpgradeArmy.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/upgrade/HeCheng.h"
#include "game/view/upgrade/Jiangji.h"

namespace quarn {

UpgradeArmy::UpgradeArmy()
    : Screen("UpgradeArmy_MC",
             {{StarProxy::GETPARTSCOMPLETED, &Progress::close}, {StarProxy::GETPARTSFAILED, &UpgradeArmy::showFailure}})
    , m_pages(make<TabPages>(clip()))
    , m_refit(m_pages->add<GaiZhuang>("gaizhuang"))
    , m_strengthen(m_pages->add<Qianghua>("qianghua"))
{
    m_pages->add<HeCheng>("hecheng");
    m_pages->add<Jiangji>("jiangji");

    DisplayObjectMap::addDisplayObject("UpgradeArmy.tab", m_pages->tab());
    DisplayObjectMap::addDisplayObject("UpgradeArmy.mc", &clip());
}

void UpgradeArmy::onOpen(const Notification& notification)
{
    Army* army = notification.body<Army>();
    if (!army)
        return close();
    Progress::open();
    Model::starProxy()->getParts();
    field("nameTxt")->setText(army->getName());
    // `openSelected` must come after both calls: a page paints itself on opening, and `army()`
    // dereferences the unit without a check.
    m_refit->setArmy(army);
    m_strengthen->setArmy(army);
    m_pages->openSelected();
}

} // namespace quarn
