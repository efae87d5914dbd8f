/*
 * Offers four draws, first on built-in terms and then on those the server sends after each
 * opening. setDraw() replaces a button's Good together with the price and tip on show, so what is
 * read is what pick() passes to ask(). From there the purchase runs as in AwardShop.
 */
#include "game/view/shop/Kaogu.h"

#include "game/model/ProxyUtils.h"
#include "game/model/Service.h"
#include "game/view/common/StarCores.h"

namespace quarn {

namespace {

/// What shows until the server has listed its draws.
constexpr std::pair<double, const char*> UsualDraws[] = {
    {50, "获得少量碎片还有几率抽取暗物质、超晶体（1个）。"},
    {500, "获得大量碎片还有高几率抽取暗物质、超晶体（8-14个）小概率获得小型和中型舰船的势力改装图纸。"},
    {5000, "获得大量碎片还有高几率抽取暗物质、超晶体（90-130个）小概率获得大型和巨型舰船的势力改装图纸。"},
    {2000, "勋章每样10个、获得少量暗物质或超晶体或随机抽取舰船强化图纸*5或Z合金改装蓝图。"},
};
/// The draws are numbered on from the exchange's goods.
constexpr int FirstDraw = 24;

// Serves a failed request, an answer that is no list, and a pick made before the draw has an id.
void reportNoDraws()
{
    Progress::close();
    MessageBox::open("内容获取失败，请稍候重试");
}

} // namespace

Kaogu::Kaogu()
    : AwardShop("Kaogu_MC", "Kaogu_CboMC", {"仅抽一次", "连抽5次", "连抽10次"})
{
    for (int index = 0; const auto& [money, tip] : UsualDraws) {
        // The lambda copies the index, so each button keeps its own number while the loop counts
        // on.
        m_drawBtns.push_back(button(concat("btn", index), {this, [this, index] { pick(index); }}));
        // The exchange uses the ids 0 to 23, so the four draws are named "24" to "27".
        m_drawBtns.back()->setName(toText(FirstDraw + index));
        // The empty id marks the terms as provisional, and pick() refuses to sell on them.
        setDraw(index++, {money, "星核", tip, ""});
    }
}

void Kaogu::onOpen(const Notification& notification)
{
    // This also removes a plain message, which the base class would leave standing.
    hidePanel();
    AwardShop::onOpen(notification);
    Progress::open();
    Service({this, &Kaogu::_onDraws}, reportNoDraws)
        .doLoad("nebrath.propService.getArcheology", ProxyUtils::getGameID());
}

void Kaogu::showBalance()
{
    field("moneyTxt")->setNumber(starCores());
}

void Kaogu::setDraw(int index, const Good& draw)
{
    m_drawBtns[index]->setClientData(draw);
    m_drawBtns[index]->setText(concat(draw.money, draw.unit));
    field(concat("tip", index))->setHtmlText(Markup::trusted(draw.tip));
}

void Kaogu::pick(int index)
{
    const Good* draw = m_drawBtns[index]->getClientData().as<Good>();
    // Only the server's list tells a draw's id, and what it really costs.
    if (draw->name.empty())
        return reportNoDraws();
    ask(*draw);
}

void Kaogu::_onDraws(const Value& answer)
{
    Progress::close();
    for (int index = 0; index < std::ssize(m_drawBtns); ++index) {
        const Value& row = answer[index];
        // A row that is nothing disables its button but leaves the earlier price and tip in place.
        // An answer that is no list disables all the buttons.
        const bool isListed = answer.isList() && !row.isNothing();
        m_drawBtns[index]->setEnabled(isListed);
        if (isListed)
            setDraw(index, {row["money"].number(), row["unit"].text(), row["tip"].text(), row["name"].text()});
    }
    if (!answer.isList())
        reportNoDraws();
}

} // namespace quarn
