/*
 * Sells eight wares in each of three currencies and leaves the question and the purchase to
 * AwardShop. One number names a good: id / WareCount is the currency and id % WareCount the ware,
 * and the button, the price and the id sent to the server all derive from it. The buttons for all
 * the goods are set up at the start, and showBalance() reveals those of the chosen currency.
 * pick() checks the planet and the balance before it asks.
 */
#include "game/view/shop/Market.h"

#include "framework/utils/CommUtils.h"
#include "game/model/FleetProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "game/view/common/Chooser.h"
#include "gamedata/FacilityIDs.h"

#include <algorithm>

namespace quarn {

namespace {

using namespace gamedata;

// A way to pay. The member pointer lets one function, balanceIn(), read the balance of whichever
// currency is chosen.
struct Currency {
    // Begins the names of this currency's buttons: "s" gives "s0" to "s7".
    std::string_view buttonPrefix;
    std::string_view unit;
    double (Player::*balance)() const;
};

/// In the order of the choices.
constexpr Currency Currencies[] = {
    {"s", "星辰碎片", &Player::getSuiPian},
    {"l", "礼金", &Player::getLijin},
    {"x", "星核", &Player::getMoneyPoint},
};

/// Whether the planet has what one of the ships needs, resources aside.
template<int... ShipIDs>
bool knowsAnyOf()
{
    // The fold stops at the first ship that qualifies. One is enough, as the ware yields one of
    // its types at random.
    return (Model::fleetProxy()->getFleetByID(ShipIDs)->isMetExcept({AssertType::ASSETS}) || ...);
}

bool canBuildTitan()
{
    // No condition is excepted here, unlike in knowsAnyOf().
    return Model::fleetProxy()->getFleetByID(Fleet_Deathstar)->isMet();
}

// What a good gives, whichever currency pays for it. Its place in Wares is part of the good's id.
struct Ware {
    std::string_view tip;
    /// By currency.
    double prices[std::size(Currencies)];
    /// Only for ships.
    bool (*isBuildable)() = nullptr;
};

// The server receives ids built from these positions, so moving a row would change what a button
// buys.
constexpr Ware Wares[] = {
    {"获得少量金属、少量晶体、少量核能", {200, 40, 200}},
    {"随机获得小型改装零件、并有概率获得稀有合金零件", {500, 100, 500}},
    {"随机获得大型改装零件、并有概率获得稀有合金零件", {700, 140, 700}},
    {"获得大量金属、大量晶体、大量核能", {1000, 200, 1000}},
    {"随机获得以下一种：大群护卫舰、一群驱逐舰、许多巡洋舰",
     {5000, 1000, 5000},
     knowsAnyOf<Fleet_LightFighter, Fleet_HeavyFighter, Fleet_Cruiser>},
    {"随机获得以下一种：一些炮舰、一些突击舰、一些战列舰、几艘无畏舰",
     {20'000, 4000, 20'000},
     knowsAnyOf<Fleet_Bomber, Fleet_Cannonship, Fleet_Battleship, Fleet_Destroyer>},
    {"随机获得几艘泰坦", {300'000, 60'000, 300'000}, canBuildTitan},
    {"获得海量金属、海量晶体、海量核能", {10'000, 2000, 10'000}},
};
constexpr int WareCount = std::ssize(Wares);
// This makes 8 * 3 = 24. One more ware would shift the ids of the second and third currencies and
// run into Kaogu's draws, which begin at 24.
constexpr int GoodCount = WareCount * std::ssize(Currencies);

double balanceIn(const Currency& currency)
{
    return (ProxyUtils::getPlayer()->*currency.balance)();
}

double priceOf(int id)
{
    // Good 10 is ware 2 in currency 1, at a price of 140.
    return Wares[id % WareCount].prices[id / WareCount];
}

} // namespace

Market::Market()
    : AwardShop("Market_MC", "Market_CboMC", {"仅换一次", "连换5次", "连换10次"})
    , m_moneyCbo(createChooser(clip().child("moneyCbo"), "Market_MoneyCboMC", {0, 1, 2}))
{
    for (int id = 0; id < GoodCount; ++id) {
        // Good 10 finds its button under "l2".
        const std::string part = concat(Currencies[id / WareCount].buttonPrefix, id % WareCount);
        m_goodBtns.push_back(button(part, {this, [this, id] { pick(id); }}));
        m_goodBtns.back()->setName(toText(id));
        m_goodBtns.back()->setText(toText(priceOf(id)));
    }
    // The choice is made before the listener is attached, so it does not set off showBalance()
    // yet.
    m_moneyCbo->setSelectedIndex(0);
    m_moneyCbo->addSelectionChangedListener({this, &Market::showBalance});
    for (const std::string_view type : {Player::ON_DAILYTIMETICKER, Player::ON_DAILYTIMECOMPLETED})
        ProxyUtils::getPlayer()->addEventListener(type, {this, &Market::showCountdown});
}

Market::~Market() = default;

void Market::showBalance()
{
    const int choice = m_moneyCbo->getSelectedIndex();
    // Choices count from 0 and frames from 1.
    clip().clip("moneyTip")->gotoAndStop(choice + 1);
    field("moneyTxt")->setNumber(balanceIn(Currencies[choice]));
    // The counter keeps step with m_goodBtns, where the position is the good's id: choice 1 shows
    // the buttons 8 to 15.
    for (int id = 0; Button * goodBtn : m_goodBtns)
        goodBtn->setVisible(id++ / WareCount == choice);
    showCountdown();
}

// Runs at each tick of the player's timer and also from showBalance(), so the overlays are right
// before the first tick arrives.
void Market::showCountdown()
{
    const double seconds = ProxyUtils::getPlayer()->getDailyTime();
    for (const std::string_view part : {"wait4", "wait5", "wait6"}) {
        MovieClip* overlay = clip().clip(part);
        overlay->setVisible(seconds > 0);
        overlay->text("timeTxt")->setText(CommUtils::formatTime(seconds));
    }
}

void Market::pick(int id)
{
    const Currency& currency = Currencies[id / WareCount];
    const Ware& ware = Wares[id % WareCount];
    // A null check marks a ware that needs nothing of the planet.
    if (ware.isBuildable && !ware.isBuildable())
        return tell(Markup("所在星球不能满足该类型舰船建造前提，无法从黑市购买"));
    if (balanceIn(currency) < priceOf(id))
        return tell(Markup(concat(currency.unit, "不足")));
    ask({priceOf(id), std::string(currency.unit), std::string(ware.tip), toText(id)});
}

} // namespace quarn
