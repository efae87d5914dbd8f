/*
 * Fills the main screen's header from the models. The constructor ties three completions to
 * paint(), which reads the star, the player and the stocks afresh and takes nothing from the
 * notification itself. paint() passes each resource to paintStock(), which finds its text and bar
 * by a shared name prefix.
 */
#include "game/view/main/Info.h"

#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/Assets.h"
#include "game/view/common/Colors.h"
#include "game/view/common/Planets.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

// The metal bar is measured here, before paintStock() changes any width, and its placed width then
// counts as full for all four bars.
Info::Info(MovieClip* mc)
    : ClipMediator(mc, {{LoginProxy::DOLOGINCOMPLETED, &Info::paint},
                        {LoginProxy::GETREFRESHCOMPLETED, &Info::paint},
                        {StarProxy::CHANGENAMESUCCESS, &Info::paint}})
    , m_portrait(Icon::createIconOnStage(clip().child("portrait")))
    , m_barWidth(toInt(clip().child("metalBar")->width()))
{}

void Info::paint()
{
    const Star* star = Model::starProxy()->getStar();
    field("nameTxt")->setText(nameOf(star));
    field("locTxt")->setText(star ? star->getLocation().format() : "");
    showPlanet(clip().clip("starIcon"), star);

    const Player* player = ProxyUtils::getPlayer();
    m_portrait->loadIcon(player->getPic());
    field("moneyTxt")->setNumber(player->getMoneyPoint());
    field("suipianTxt")->setNumber(player->getSuiPian());
    field("lijinTxt")->setNumber(player->getLijin());

    paintStock("metal", *Assets::METAL());
    paintStock("crystal", *Assets::CRYSTAL());
    paintStock("hh", *Assets::HH());
    paintStock("electric", *Assets::ELECTRICITY());
    // Setting the colour at each paint also takes the warning away once the amount is above zero
    // again.
    field("electricTxt")->setTextColor(Assets::ELECTRICITY()->getStoreAmount() > 0 ? 0xFFFFFF : ERROR_COLOR);
}

void Info::paintStock(std::string_view part, const Assets& resource)
{
    const double stock = resource.getStoreAmount();
    const double limit = resource.getStoreAmountLimit();
    field(concat(part, "Txt"))->setNumber(stock);
    // With 50 in stock and a limit of 200 the bar gets a quarter of m_barWidth. Stock above the
    // limit stops at the full width, and a limit of zero gives 0 without a division.
    clip().child(concat(part, "Bar"))->setWidth(stock > 0 && limit > 0 ? m_barWidth * std::min(stock / limit, 1.0) : 0);
}

} // namespace quarn
