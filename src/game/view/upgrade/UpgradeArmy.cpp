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
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_refit(make<GaiZhuang>(clip().clip("gaizhuang")))
    , m_strengthen(make<Qianghua>(clip().clip("qianghua")))
    , m_pages{m_refit, m_strengthen, make<HeCheng>(clip().clip("hecheng")), make<Jiangji>(clip().clip("jiangji"))}
{
    m_tab->setPanel(&clip());
    for (int index = 0; const Mediator* page : m_pages) {
        if (index > 0)
            page->getViewComponent()->removeFromParent();
        m_tab->addTabChild(index++, page->getViewComponent());
    }
    m_tab->setSelectedIndex(0);
    m_tab->addSelectionChangedListener({this, &UpgradeArmy::_onTabChanged});

    DisplayObjectMap::addDisplayObject("UpgradeArmy.tab", m_tab);
    DisplayObjectMap::addDisplayObject("UpgradeArmy.mc", &clip());
}

void UpgradeArmy::onOpen(const Notification& notification)
{
    m_army = notification.body<Army>();
    if (!m_army)
        return close();
    Progress::open();
    Model::starProxy()->getParts();
    field("nameTxt")->setText(m_army->getName());
    m_refit->setArmy(m_army);
    m_strengthen->setArmy(m_army);
    _onTabChanged();
}

void UpgradeArmy::_onTabChanged()
{
    for (Mediator* page : m_pages)
        page->onClose();
    m_pages.at(m_tab->getSelectedIndex())->onOpen(Notification("", m_army));
}

} // namespace quarn
