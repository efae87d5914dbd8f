/*
 * Ranks legion duties on a ladder and answers from it who may manage whom and which duty lies some
 * steps away.
 */
#include "game/view/legion/Duties.h"

#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"

#include <algorithm>
#include <array>

namespace quarn {

namespace {

enum Rung { Member, Elite, ViceLeader, Leader };

// The order must match Rung, since positions here are compared with its values.
std::array<BasicObject*, 4> ladder()
{
    return {Player::DUTY_QUNZHONG(), Player::DUTY_JINGYING(), Player::DUTY_FUJUNTUANZHANG(),
            Player::DUTY_JUNTUANZHANG()};
}

int rungOf(const Player& player)
{
    const auto duties = ladder();
    return static_cast<int>(std::ranges::find(duties, player.getLegionDuty()) - duties.begin());
}

} // namespace

bool isOfficer()
{
    return rungOf(*ProxyUtils::getPlayer()) >= ViceLeader;
}

bool mayManage(const Player& member)
{
    const Player* commander = ProxyUtils::getPlayer();
    // A vice leader (2) may manage an elite (1) but not another vice leader; the leader may manage
    // both.
    return isOfficer() && !member.equals(commander) && (rungOf(*commander) == Leader || rungOf(member) < ViceLeader);
}

BasicObject* dutyAfter(const Player& member, int steps)
{
    // Elite plus one step is 1 + 1 = 2, the vice leader. Leader plus one gives 4 and member minus
    // one gives -1, both off the ladder, hence null.
    const int rung = rungOf(member) + steps;
    return rung >= Member && rung <= Leader ? ladder()[static_cast<std::size_t>(rung)] : nullptr;
}

} // namespace quarn
