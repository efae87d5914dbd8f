/*
 * Orders the members of legions by duty, checks who may act for one, ranks the legions, and admits
 * or refuses applicants. Members, leader and ranking are worked out from world.commanders on each
 * call, so a changed membership counts at once. An accepted application goes from
 * answerApplication through admit, which also writes the legion's log.
 */
#include "sandbox/rules/Legions.h"

#include "sandbox/rules/Deeds.h"
#include "sandbox/rules/Names.h"
#include "sandbox/rules/Post.h"

namespace quarn::sandbox {

namespace {

constexpr std::size_t LogLines = 30;
constexpr Time AnswerDelay = 15 * Second;

} // namespace

int seniority(Duty duty)
{
    return duty == Duty::Leader ? 3 : duty == Duty::Deputy ? 2 : duty == Duty::Elite ? 1 : 0;
}

bool isOfficer(const Commander& commander)
{
    return seniority(commander.membership.duty) >= seniority(Duty::Deputy);
}

// Legion 0 means none, so two commanders without a legion do not become allies by it. Friendship
// is read from the list of `one` alone, so the order of the arguments can matter.
bool areAllies(const Commander& one, const Commander& other)
{
    return one.friends.contains(other.name)
           || (one.membership.legion != 0 && one.membership.legion == other.membership.legion);
}

std::vector<Commander*> membersOf(World& world, const Legion& legion)
{
    std::vector<Commander*> members;
    for (Commander& commander : world.commanders) {
        if (commander.membership.legion == legion.id)
            members.push_back(&commander);
    }
    std::ranges::stable_sort(members, {}, [](const Commander* member) { return -seniority(member->membership.duty); });
    return members;
}

// Falls to the most senior member where nobody is Duty::Leader; at() throws for a legion without
// members.
Commander& leaderOf(World& world, const Legion& legion)
{
    return *membersOf(world, legion).at(0);
}

Legion& legionOf(World& world, const Commander& commander)
{
    return required(world.findLegion(commander.membership.legion), "您还没有加入军团！");
}

Legion& legionLedBy(World& world, const Commander& commander)
{
    Legion& legion = legionOf(world, commander);
    require(isOfficer(commander), "只有军团长和副军团长可以这样做！");
    return legion;
}

bool hasRoom(World& world, const Legion& legion)
{
    // At level 1 the limit is 18 + 2 = 20, so the twentieth member still gets in.
    return std::ssize(membersOf(world, legion)) < memberLimit(legion.level);
}

std::vector<RankedLegion> rankLegions(World& world)
{
    std::map<int, Count> scores;
    for (const Commander& commander : world.commanders)
        scores[commander.membership.legion] += commander.score();
    std::vector<RankedLegion> ranking;
    for (Legion& legion : world.legions)
        ranking.push_back({&legion, scores[legion.id], 0});
    // Equal scores keep the order of world.legions, yet each legion gets a place of its own.
    std::ranges::stable_sort(ranking, std::greater(), &RankedLegion::score);
    for (int place = 1; RankedLegion & entry : ranking)
        entry.place = place++;
    return ranking;
}

void writeLog(const World& world, Legion& legion, std::string_view event)
{
    const std::string dayAndMinute = timeText(world.now).substr(5, 11);
    legion.log.push_back(concat("<font color='#7FA6C0'>", dayAndMinute, "</font> ", escaped(event)));
    keepNewest(legion.log, LogLines);
}

// Replaces the whole membership and leaves the check for room to the caller.
void admit(World& world, Legion& legion, Commander& commander, Duty duty)
{
    commander.membership = {.legion = legion.id, .duty = duty};
    commander.application = {};
    writeLog(world, legion, concat(commander.name, duty == Duty::Leader ? " 创建了军团" : " 加入了军团"));
    recordDeed(world, commander, Deed::JoinedLegion);
}

Time applicationAnsweredAt(World& world, const Commander& commander)
{
    const Legion* legion = commander.application.legion ? world.findLegion(commander.application.legion) : nullptr;
    return legion && !leaderOf(world, *legion).isPlayer() ? commander.application.time + AnswerDelay : 0;
}

void answerApplication(World& world, Commander& applicant, bool isWelcome)
{
    Legion& legion = required(world.findLegion(applicant.application.legion), "没有这份申请！");
    // Cleared whatever the answer, but after the lookup above, which needs the legion's id from
    // it.
    applicant.application = {};
    if (!isWelcome || !hasRoom(world, legion))
        return notify(world, applicant, "军团申请未通过", concat("军团“", legion.name, "”婉拒了您的申请。"));
    admit(world, legion, applicant);
    notify(world, applicant, "军团申请已通过", concat("欢迎加入军团“", legion.name, "”！"));
}

} // namespace quarn::sandbox
