/*
 * Shows the player's name, portrait, level, rank and funds, and links to other screens by its four
 * buttons. The constructor fills in nothing: show reads the player anew each time a login or a
 * refresh completes.
 */
#include "game/view/player/PlayerInfo.h"

#include "framework/easyui/utils/Icon.h"
#include "game/model/LoginProxy.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Player.h"
#include "game/model/core/Rank.h"
#include "game/view/common/Marks.h"

#include <algorithm>

namespace quarn {

namespace {

/// From 0 to 1. The top level has no next score.
double levelProgress(const Player& player)
{
    const double next = player.getLevelNextScore();
    // A score of 150 towards 600 fills a quarter. A next score of 0 gives a full bar and avoids
    // the division, NaN gives 0, and the clamp holds a score beyond the goal at 1.
    return next == 0 ? 1 : std::clamp(zeroIfNaN(player.getLevelScore() / next), 0.0, 1.0);
}

} // namespace

// The bar's width is measured here, before show first narrows it.
PlayerInfo::PlayerInfo()
    : Screen("PlayerInfo_MC",
             {{LoginProxy::DOLOGINCOMPLETED, &PlayerInfo::show}, {LoginProxy::GETREFRESHCOMPLETED, &PlayerInfo::show}})
    , m_portrait(Icon::createIconOnStage(clip().child("icon")))
    , m_fullBarWidth(clip().child("ratio")->width())
{
    buttonTo("iconBtn", Constants::DO_CHANGEPHOTO);
    buttonTo("vipBtn", Constants::DO_VIP);
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
    buttonTo("duihuanBtn", Constants::DO_DUIHUAN);
}

PlayerInfo::~PlayerInfo() = default;

void PlayerInfo::show()
{
    const Player& player = *ProxyUtils::getPlayer();
    m_portrait->clear();
    m_portrait->loadIcon(player.getPic());
    field("nameTxt")->setText(player.getName());
    field("lvTxt")->setNumber(player.getLevel());
    // Scaled from the full width, as scaling the current one would shrink the bar with each
    // refresh.
    clip().child("ratio")->setWidth(m_fullBarWidth * levelProgress(player));
    field("legionTxt")->setText(nameOrDashes(player.getLegion()));
    field("rankScoreTxt")->setNumber(player.getScore());

    const Rank* rank = player.getRank();
    showRank(clip().clip("rankIcon"), rank);
    field("rankTxt")->setText(nameOf(rank));
    field("rankTipTxt")->setText(LocaleManager::getString("Player.RANK", rank ? zeroIfNaN(rank->getAdd()) : 0));

    field("moneyTxt")->setNumber(player.getMoneyPoint());
    field("lijinTxt")->setNumber(player.getLijin());
    field("suipianTxt")->setNumber(player.getSuiPian());
}

} // namespace quarn
