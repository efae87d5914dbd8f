/*
 * Offers a fixed table of packages and starts the payment as soon as one is picked. A completed
 * payment logs in again and closes the screen. The balance comes from starCores() and is written
 * at opening and after each completed login or refresh.
 */
#include "game/view/recharge/RechargeMediator.h"

#include "framework/easyui/ListCell.h"
#include "game/model/LoginProxy.h"
#include "game/model/ProxyUtils.h"
#include "game/sdk/ISDK.h"
#include "game/view/common/StarCores.h"

namespace quarn {

namespace {

struct Package {
    int id;
    std::string_view desc;
    /// In yuan. How many star cores that buys is the server's business.
    int price;
};

// The order here is the order in the list, by rising price and not by id. The position also picks
// the picture, so a moved entry gets another one.
std::vector<Package> packages()
{
    return {{3, "充值50元获得5000星核", 50},
            {4, "充值100元获得10000星核", 100},
            {7, "充值200元获得20000星核", 200},
            {5, "充值300元获得31000星核", 300},
            {6, "充值500元获得53000星核", 500}};
}

class RechargeCell : public ListCell<Package> {
public:
    RechargeCell()
        : ListCell("Recharge_CellMC")
    {}

    void reset() override { clip().text("txt")->setText(""); }

    void show(const Package& package) override
    {
        clip().text("txt")->setText(package.desc);
        // Frames count from 1: the package for 200 yuan, at index 2, stops at frame 3.
        clip().clip("pack")->gotoAndStop(getCellIndex() + 1);
    }
};

} // namespace

RechargeMediator::RechargeMediator()
    : Screen("Recharge_MC", {{LoginProxy::DOLOGINCOMPLETED, &RechargeMediator::showBalance},
                             {LoginProxy::GETREFRESHCOMPLETED, &RechargeMediator::showBalance}})
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<RechargeCell>()))
{
    m_list->addSelectionChangedListener({this, &RechargeMediator::_onPick});
    m_list->setVerticalGap(16);
    m_list->setListData(packages());
}

void RechargeMediator::showBalance()
{
    field("moneyTxt")->setNumber(starCores());
}

void RechargeMediator::_onPick()
{
    // Only the price goes to the payment; without a selected package nothing is bought.
    if (const auto* package = m_list->getSelectedItem().as<Package>())
        Constants::SDK->buy({.price = package->price}, {this, &RechargeMediator::_onPaid});
}

void RechargeMediator::_onPaid()
{
    ProxyUtils::doLogin();
    close();
}

} // namespace quarn
