/*
 * Offers to take one level off a building and sends the request if enough population remains. show
 * runs on opening and after a completed login or refresh, rereads the level and closes the dialog
 * if it is 0 or no building was given. _onAction checks the population again, as it may have
 * changed since it was shown.
 */
#include "game/view/build/China.h"

#include "game/model/BuildingProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/common/StarCores.h"

namespace quarn {

namespace {

constexpr double NeededPopulation = 200;

// Without a star the population counts as 0, so _onAction refuses.
double remainingPopulation()
{
    const Star* star = Model::starProxy()->getStar();
    return star ? star->getRemainPopulation() : 0;
}

} // namespace

China::China()
    : ActionDialog("China_MC", {BuildingProxy::DESTROYSUCCESS, BuildingProxy::DESTROYFAILED, "Money.CHINASUCCESS"})
{
    listen({{LoginProxy::DOLOGINCOMPLETED, &China::show}, {LoginProxy::GETREFRESHCOMPLETED, &China::show}});
}

China::~China() = default;

void China::onOpen(const Notification& notification)
{
    m_building = notification.body<Building>();
    show();
}

void China::onClose(const Notification&)
{
    for (std::string_view name : {"nameTxt", "needTxt", "peopleTxt"})
        field(name)->setText("");
}

void China::show()
{
    const int level = m_building ? m_building->getLevel() : 0;
    if (level <= 0)
        return close();
    // A building at level 5 is announced with 5 and 4, the levels before and after.
    field("nameTxt")->setText(LocaleManager::getString("Money.CHINANAME", m_building->getName(), level, level - 1));
    field("needTxt")->setNumber(NeededPopulation);
    showBalance(field("peopleTxt"), remainingPopulation(), NeededPopulation);
}

void China::_onAction()
{
    if (remainingPopulation() < NeededPopulation)
        return showMessage("Money.CHINAPEOPLEERROR");
    Progress::open();
    Model::buildingProxy()->doDestroyBuild(m_building);
}

} // namespace quarn
