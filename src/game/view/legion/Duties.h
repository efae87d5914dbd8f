#pragma once

namespace quarn {

class BasicObject;
class Player;

// The ladder of duties: member, elite, vice leader, leader.

/// The commander is the leader or a vice leader.
bool isOfficer();

/// The commander may promote, demote and expel this member.
bool mayManage(const Player& member);

/// The duty so many steps above the member's, or below it; null off the ladder.
BasicObject* dutyAfter(const Player& member, int steps);

} // namespace quarn
