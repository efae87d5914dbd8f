/*
 * Takes a purchase from the question to the server's reply in the screen's alert panel. ask()
 * shows the price and then sets m_pending, _onConfirm() takes the order out and sends it, and the
 * reply ends in tell() or in the subclass's showFault(). Both tell() and hidePanel() drop the
 * order, so confirming a plain message buys nothing.
 */
#include "game/view/shop/AwardShop.h"

#include "framework/amf/FailureText.h"
#include "game/model/LoginProxy.h"
#include "game/model/ProxyUtils.h"
#include "game/model/Service.h"
#include "game/view/common/Chooser.h"

namespace quarn {

namespace {

// The chooser's index selects from this, so the order must match the labels: index 1 buys 5 times.
constexpr int Times[] = {1, 5, 10};

} // namespace

AwardShop::AwardShop(std::string_view symbol, std::string_view timesPopup, AnyList timesLabels)
    : Screen(symbol, {{LoginProxy::DOLOGINCOMPLETED, &AwardShop::showBalance},
                      {LoginProxy::GETREFRESHCOMPLETED, &AwardShop::showBalance}})
    , m_typeCbo(createChooser(clip().child("typeCbo"), timesPopup, std::move(timesLabels), textCaption))
{
    m_typeCbo->setSelectedIndex(0);
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
    button("alert/closeBtn", {this, &AwardShop::hidePanel});
    button("alert/doBtn", {this, &AwardShop::_onConfirm});
}

AwardShop::~AwardShop() = default;

void AwardShop::onOpen(const Notification&)
{
    // A question left open is withdrawn at the next opening, but a plain message stays.
    if (m_pending)
        hidePanel();
    showBalance();
}

void AwardShop::ask(const Good& good)
{
    const int times = Times[m_typeCbo->getSelectedIndex()];
    tell(concat("确定花费 ", good.money * times, " ", good.unit, " ") + Markup::trusted(good.tip) + "？");
    // This must follow tell(), which clears m_pending.
    m_pending = Order{good.name, times};
}

void AwardShop::tell(const Markup& text)
{
    m_pending.reset();
    field("alert/txt")->setHtmlText(text);
    clip().child("alert")->setVisible(true);
}

void AwardShop::hidePanel()
{
    m_pending.reset();
    clip().child("alert")->setVisible(false);
}

void AwardShop::_onConfirm()
{
    // The copy is taken before hidePanel() clears the member. A second press then finds no order
    // and sends nothing.
    const std::optional<Order> order = m_pending;
    const std::optional<Location> planet = ProxyUtils::getCurrentLocation();
    hidePanel();
    if (!order || !planet)
        return;
    Progress::open();
    Service({this, &AwardShop::_onAnswer}, {this, &AwardShop::_onFault})
        .doLoad("nebrath.loginService.getDailyAward", ProxyUtils::getGameID(), planet->format(), order->name,
                order->times);
}

void AwardShop::_onAnswer(const Value& answer)
{
    Progress::close();
    if (answer.isText())
        tell(Markup::trusted(answer.text()));
    ProxyUtils::getRefresh();
    showBalance();
}

void AwardShop::_onFault(const Value& fault)
{
    Progress::close();
    showFault(failureText(fault));
}

} // namespace quarn
