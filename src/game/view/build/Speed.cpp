/*
 * Sells a shorter building time for one job in either of two currencies, and lets the player
 * cancel it. `show` binds the screen to a job, whose ticks refresh the price and whose completion
 * empties the screen through `reset`. A purchase runs from `offer`, which checks the balance and
 * asks the player, to `speedUp`, which checks the price again and sends the order. The job can
 * vanish between any two of these steps, so each tests `m_job` first. After a reload the screen
 * moves on to the job's successor in the new queue.
 */
#include "game/view/build/Speed.h"

#include "game/model/BuildRowProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/tools/TickerViewer.h"
#include "game/view/build/Jobs.h"
#include "game/view/common/Chooser.h"
#include "game/view/common/StarCores.h"

namespace quarn {

namespace {

struct Currency {
    std::string_view buttonPrefix;
    // The tier is added to this number, so one currency sends 4 to 7 and the other 0 to 3.
    int firstPropType;
    double (Player::*balance)() const;
    std::string_view shortID;
    std::string_view confirmID;
};

/// In the order of the choices.
constexpr Currency Currencies[] = {
    {"n", 4, &Player::getLijin, "View.LIJINERROR", "View.LIJINCONFIRM"},
    {"x", 0, &Player::getMoneyPoint, "View.MONEYERROR", "View.MONEYCONFIRM"},
};
constexpr int StarCores = 1;

/// The last tier finishes the job, at a price that follows its time.
constexpr double Prices[] = {50, 150, 500};
constexpr int FinishNow = 3;
constexpr int Tiers = 4;

// A job that is not a `LevelTransaction` must be an `ArmyTransaction`, as the second cast is used
// unchecked.
std::string describe(const ConstructionTransaction* job)
{
    const std::string head = "正在建造 " + job->getFacility()->getName();
    if (const auto* raise = as<const LevelTransaction>(job))
        return concat(head, " ", raise->getFacility()->getLevel(), "→ ", raise->getNextLevel());
    return concat(head, "x", as<const ArmyTransaction>(job)->getAmount());
}

} // namespace

double finishNowCost(double secondsLeft)
{
    // Below half a minute the rounding would give zero minutes and so a price of 0; this keeps the
    // minimum at 4.
    if (secondsLeft < 60)
        return 4;
    // Whole minutes times a rate that falls as the time grows: 90 seconds round to 2 minutes and
    // cost 8. At the edges less time can cost more: 900 seconds cost 15 * 3 = 45, but 899 cost 15
    // * 4 = 60.
    return roundHalfUp(secondsLeft / 60) * (secondsLeft < 900 ? 4 : secondsLeft < 3600 ? 3 : 2);
}

Speed::Speed()
    : Screen("Speed_MC", {{LoginProxy::DOLOGINCOMPLETED, &Speed::_onReloaded},
                          {BuildRowProxy::SPEEDUPSUCCESS, &Speed::_onSpedUp},
                          {BuildRowProxy::CANCELSUCCESS, Progress::close},
                          {BuildRowProxy::SPEEDUPFAILED, &Speed::_onFailed},
                          {BuildRowProxy::CANCELFAILED, &Speed::_onFailed}})
    , m_moneyCbo(createChooser(clip().child("moneyCbo"), "StarDetail_MoneyCboMC", {0, StarCores}))
{
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
    button("cancelBtn", {this, [this] { confirmCancel({this, [this] { cancelJob(m_job); }}); }});
    for (const Currency& currency : Currencies) {
        // The buttons are stored as four of the first currency, then four of the second;
        // `showCurrency` relies on this order.
        for (int tier = 0; tier < Tiers; ++tier)
            m_tierBtns.push_back(button(concat(currency.buttonPrefix, tier), {this, [this, tier] { offer(tier); }}));
    }

    m_moneyCbo->addSelectionChangedListener({this, &Speed::showCurrency});
    // The chooser starts with nothing chosen. Selecting only now, with the buttons made and the
    // listener added, lets `showCurrency` hide the other currency's row from the start.
    m_moneyCbo->setSelectedIndex(StarCores);

    DisplayObjectMap::addDisplayObject("Speed.mc", &clip());
    DisplayObjectMap::addDisplayObject("Speed.x3", clip().child("x3"));
    DisplayObjectMap::addDisplayObject("Speed.l3", clip().child("n3"));
    DisplayObjectMap::addDisplayObject("Speed.cbo", m_moneyCbo);
}

Speed::~Speed() = default;

void Speed::onOpen(const Notification& notification)
{
    show(notification.body<ConstructionTransaction>());
}

void Speed::reset()
{
    // The listeners must come off while `m_job` still points to the job they were added to.
    if (m_job) {
        m_job->removeTickerListener({this, &Speed::showPrices});
        m_job->removeCompletedListener({this, &Speed::reset});
    }
    m_countdown = nullptr;
    m_job = nullptr;
    field("nameTxt")->setText("");
    field("timeTxt")->setText("--");
    field("moneyTxt")->setText("");
    for (Button* tierBtn : m_tierBtns)
        tierBtn->setEnabled(false);
}

void Speed::show(ConstructionTransaction* job)
{
    // Detaches from the previous job first, or its ticks and completion would still act on this
    // screen.
    reset();
    m_job = job;
    // Runs for null too, so that the balances are right even on an empty screen.
    showPrices();
    if (!job)
        return;
    for (Button* tierBtn : m_tierBtns)
        tierBtn->setEnabled(true);
    field("nameTxt")->setText(describe(job));
    m_countdown = TickerViewer::create(field("timeTxt"), job);
    job->addCompletedListener({this, &Speed::reset});
    followTicks();
}

void Speed::followTicks()
{
    if (m_job)
        m_job->addTickerListener({this, &Speed::showPrices});
}

void Speed::showPrices()
{
    if (m_job)
        field("moneyTxt")->setNumber(priceOf(FinishNow));
    field("totalTxt")->setNumber(starCores());
    field("lTxt")->setNumber(ProxyUtils::getPlayer()->getLijin());
}

void Speed::showCurrency()
{
    for (int index = 0; Button * tierBtn : m_tierBtns)
        tierBtn->setVisible(index++ / Tiers == m_moneyCbo->getSelectedIndex());
}

double Speed::priceOf(int tier) const
{
    // Needs a job for the last tier, whose remaining time is in milliseconds; the other tiers have
    // fixed prices.
    return tier == FinishNow ? finishNowCost(m_job->getRemainTime() / 1000) : Prices[tier];
}

void Speed::offer(int tier)
{
    if (!m_job)
        return;
    const Currency& currency = Currencies[m_moneyCbo->getSelectedIndex()];
    const double price = priceOf(tier);
    if (price > (ProxyUtils::getPlayer()->*currency.balance)())
        return offerRecharge(LocaleManager::getString(currency.shortID));
    MessageBox::open(LocaleManager::getString(currency.confirmID, price), MessageBox::BOTH,
                     {this, [this, tier, price] { speedUp(tier, price); }});
}

void Speed::speedUp(int tier, double agreedPrice)
{
    // The job may have ended while the player thought it over.
    if (!m_job)
        return;
    // Or its time has fallen into a dearer band.
    if (priceOf(tier) > agreedPrice)
        return offer(tier);

    // The shown price stands still while the order is under way; `_onFailed` resumes the ticks
    // once its message is answered.
    m_job->removeTickerListener({this, &Speed::showPrices});
    Progress::open();
    Model::buildRowProxy()->speedUp(m_job, Currencies[m_moneyCbo->getSelectedIndex()].firstPropType + tier);
}

void Speed::_onReloaded()
{
    show(findSuccessor(m_job));
}

void Speed::_onSpedUp()
{
    Progress::close();
    // While a job is still held, the screen stays open for another purchase.
    if (!m_job)
        close();
}

void Speed::_onFailed(const Notification& notification)
{
    Progress::close();
    MessageBox::open(notification.bodyText(), MessageBox::ONE, {this, &Speed::followTicks});
}

} // namespace quarn
