#include "game/view/star/BuyMoon.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

BuyMoon::BuyMoon()
    : ActionDialog("BuyMoon_MC", {StarProxy::BUYMOONSUCCESS, StarProxy::BUYMOONFAILED, "Money.BUYMOONSUCCESS"})
{}

BuyMoon::~BuyMoon() = default;

void BuyMoon::onOpen(const Notification& notification)
{
    m_star = notification.body<Star>();
    if (!m_star)
        close();
}

void BuyMoon::_onAction()
{
    Progress::open();
    Model::starProxy()->buyMoon(m_star);
}

void BuyMoon::afterSuccess()
{
    // The planet is the galaxy map's own record, which no reload touches.
    m_star->setHasMoon(true);
}

} // namespace quarn
