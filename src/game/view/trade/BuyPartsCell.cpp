/*
 * Prices and unlocks one cell of the parts bag, fixing the price in onOpen for price() to return
 * later.
 */
#include "game/view/trade/BuyPartsCell.h"

#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"

#include <algorithm>

namespace quarn {

// Rises with the cells already bought, out of 20: 15 locked means 5 bought, and (1 + 15) * 1.2 * 5
// = 96. With none bought the formula gives 0, which becomes 1; from 12 bought on, the cap of 500
// holds.
double partsCellPrice(int lockedCells)
{
    const double bought = 20.0 - lockedCells;
    return std::clamp(roundHalfUp((1 + 3 * bought) * 1.2 * bought), 1.0, 500.0);
}

BuyPartsCell::BuyPartsCell()
    : PaidDialog("BuyPartsCell_MC",
                 {StarProxy::BUYPARTSCELLSUCCESS, StarProxy::BUYPARTSCELLFAILED, "Money.BUYPARTSCELLSUCCESS"})
{}

void BuyPartsCell::onOpen(const Notification& notification)
{
    m_cellID = notification.getBody().valueOr(0);
    const auto locked = std::ranges::count(ProxyUtils::getPlayer()->getParts(), 0, &BagCell::cellTypeID);
    m_needMoney = partsCellPrice(static_cast<int>(locked));
    show();
}

void BuyPartsCell::buy()
{
    Progress::open();
    Model::starProxy()->buyPartsCell(m_cellID);
}

void BuyPartsCell::announceSuccess(std::string_view textID)
{
    MessageBox::open(LocaleManager::getString(textID), MessageBox::ONE, {this, &BuyPartsCell::close});
}

} // namespace quarn
