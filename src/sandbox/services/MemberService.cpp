// A legion's members: applying, duties and leaving.

#include "gamedata/Ranks.h"
#include "sandbox/rules/Legions.h"
#include "sandbox/rules/Nebulae.h"
#include "sandbox/rules/Post.h"
#include "sandbox/rules/Standing.h"
#include "sandbox/services/Paging.h"
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

namespace {

// Serves a legion's member list, its applications and the changes of duty, expulsions and
// departures. Handlers read their arguments from the Call by index, check them with require, then
// change the Commander or Legion in the world. Membership and application are both fields of the
// commander, and legion id 0 in either means none. An application is only noted by applyToLegion
// and waits there until judgeApplicant answers it or withdrawApplication clears it. Promotion and
// demotion meet in appoint, while expelling and quitting empty the whole membership.
constexpr std::size_t MaxNote = 500;

/// By seniority.
constexpr std::pair<Duty, const char*> Duties[] = {
    {Duty::Member, "成员"}, {Duty::Elite, "精英"}, {Duty::Deputy, "副军团长"}, {Duty::Leader, "军团长"}};

// The columns that members and applicants have in common; callers add their own with set.
Value personRow(const World& world, const Commander& commander)
{
    return Value::record({{"username", commander.name},
                          {"ico", commander.portraitPath()},
                          {"rank", commander.score()},
                          {"time", absenceBand(world, commander)}});
}

Value memberPage(Call& call, std::string_view words, int page)
{
    // The vector holds pointers, so erasing from it leaves the commanders in the world untouched.
    // Filtering comes before paging so that the last page counts only the matches: 23 of them give
    // last page 2.
    std::vector<Commander*> members = membersOf(call.world, legionOf(call.world, call.me()));
    std::erase_if(members, [&](const Commander* member) { return !matches(member->name, words); });
    return pageOf(members, page, [&](const Commander* member) {
        return personRow(call.world, *member)
            .set("duty", static_cast<int>(member->membership.duty))
            .set("score", member->membership.donated);
    });
}

Value listMembers(Call& call)
{
    return memberPage(call, "", call.integer(1));
}

Value searchMembers(Call& call)
{
    return memberPage(call, call.text(1), call.integer(2));
}

Value ownFigures(Call& call)
{
    const Commander& me = call.me();
    require(me.membership.legion != 0, "您还没有加入军团！");
    // The client sets this bonus beside that of the next military rank.
    return Value::record({{"percent", gamedata::findRank(militaryRank(me))->bonus},
                          {"score", me.membership.donated},
                          {"duty", static_cast<int>(me.membership.duty)},
                          {"info", me.membership.note},
                          {"rank", rankingPlace(call.world, me)}});
}

Value changeNote(Call& call)
{
    require(call.me().membership.legion, "您还没有加入军团！");
    call.me().membership.note = call.text(1, MaxNote);
    return true;
}

Value applyToLegion(Call& call)
{
    Commander& me = call.me();
    // Refuses an unknown id, so the code below can use the legion without a null check.
    const Legion& legion = required(call.world.findLegion(call.integer(1)), "没有这个军团！");
    require(me.membership.legion == 0, "您已经加入了军团！");
    require(me.application.legion == 0, "您已经提交了申请，请等待答复！");
    // Checked again in judgeApplicant, because the legion may fill up while the application waits.
    require(hasRoom(call.world, legion), "这个军团已经满员！");
    // The time is kept for the list that the legion's leadership sees in listApplicants.
    me.application = {legion.id, call.world.now};
    return true;
}

Value withdrawApplication(Call& call)
{
    // The exchange clears the application and hands back the old one. If that has legion 0 nothing
    // was pending, so the refusal follows a reset that changed nothing.
    require(std::exchange(call.me().application, {}).legion, "您的申请已经有了答复，请重新打开军团！");
    return true;
}

Value listApplicants(Call& call)
{
    const int legion = legionLedBy(call.world, call.me()).id;
    const auto applicants =
        select(call.world.commanders, [&](const Commander& c) { return c.application.legion == legion; });
    // Players come last in the world, and first here.
    return pageOf(reversed(applicants), call.integer(1), [&](const Commander* applicant) {
        return personRow(call.world, *applicant).set("applytime", timeText(applicant->application.time));
    });
}

Value judgeApplicant(Call& call)
{
    const Legion& legion = legionLedBy(call.world, call.me());
    Commander& applicant = call.other(2);
    // The client names the applicant, so this keeps a legion from answering an application made to
    // another.
    require(applicant.application.legion == legion.id, "没有这份申请！");
    // Room matters only for an acceptance; a full legion can still turn applicants down.
    require(!call[3].flag() || hasRoom(call.world, legion), "军团已经满员！");
    answerApplication(call.world, applicant, call[3].flag());
    return true;
}

// Gives the member the duty at index `level` of Duties, so seniority and the order of that table
// must agree. Relies on changeDuty having checked that the member is in this legion and ranks
// below the caller, which keeps a promotion inside the table.
void appoint(Call& call, Legion& legion, Commander& member, int level)
{
    require(level >= 0, "成员已经不能再降职了！");
    const auto [duty, title] = Duties[level];
    if (duty == Duty::Leader) {
        require(member.isPlayer(), "对方婉拒了军团长的职位！");
        // The old leader steps down to deputy without a check of the limit: the successor was a
        // deputy until now, so the number of deputies stays the same.
        call.me().membership.duty = Duty::Deputy;
    } else {
        // The new duty must stay below the caller's own. A caller of seniority 2 can raise a
        // member from 0 to 1, but not from 1 to 2.
        require(level < seniority(call.me().membership.duty), "您没有权限任命这个职位！");
        const auto isDeputy = [](const Commander* other) { return other->membership.duty == Duty::Deputy; };
        // The member is not yet counted, hence the strict comparison: with a limit of 2, one
        // deputy leaves room and two do not.
        require(duty != Duty::Deputy
                    || std::ranges::count_if(membersOf(call.world, legion), isDeputy) < deputyLimit(legion.level),
                "副军团长的名额已满！");
    }
    member.membership.duty = duty;
    writeLog(call.world, legion, concat(member.name, " 被任命为", title));
}

Value changeDuty(Call& call)
{
    // The values are the numbers that the client sends as the second argument, so their order must
    // stay.
    enum { Promote, Demote, Expel };
    Legion& legion = legionLedBy(call.world, call.me());
    Commander& member = call.other(1);
    const int level = seniority(member.membership.duty);
    require(member.membership.legion == legion.id, "对方不是本军团的成员！");
    // Being strict, this also stops callers from choosing themselves.
    require(level < seniority(call.me().membership.duty), "您没有权限管理这位成员！");

    if (const Count action = call.number(2, Promote, Expel); action != Expel) {
        // Demoting a plain member gives level -1, which appoint refuses before it reads the table.
        appoint(call, legion, member, action == Promote ? level + 1 : level - 1);
        return true;
    }
    // Drops the donated total and the note along with the duty.
    member.membership = {};
    writeLog(call.world, legion, concat(member.name, " 被请出了军团"));
    notify(call.world, member, "您已离开军团", concat("您被请出了军团“", legion.name, "”。"));
    return true;
}

/// A leader must hand over to another player first; without one, the legion disbands.
Value quit(Call& call)
{
    World& world = call.world;
    Commander& me = call.me();
    Legion& legion = legionOf(world, me);
    if (me.membership.duty != Duty::Leader) {
        me.membership = {};
        writeLog(world, legion, concat(me.name, " 退出了军团"));
        return true;
    }

    // The caller must be the only player left in the legion; a second one makes the count 2 and
    // the disbanding is refused.
    require(std::ranges::count_if(membersOf(world, legion), &Commander::isPlayer) == 1, "请先把军团长的职位交给别人！");
    // Copied, because the legion it belongs to is erased below while the id is still being
    // compared.
    const int id = legion.id;
    withdrawLegion(world, id);
    // Members are released and applicants turned down while the legion is still in the world.
    for (Commander& commander : world.commanders) {
        if (commander.membership.legion == id)
            commander.membership = {};
        if (commander.application.legion == id)
            answerApplication(world, commander, false);
    }
    world.legions.remove_if([&](const Legion& other) { return other.id == id; });
    return true;
}

constexpr Method Table[] = {
    {"leagueService.getLeagueMember", listMembers, Method::Query},
    {"leagueService.searchLeagueMember", searchMembers, Method::Query},
    {"leagueService.getUserInfo", ownFigures, Method::Query},
    {"leagueService.changeUserInfo", changeNote, Method::Command},
    {"leagueService.sendLeagueApply", applyToLegion, Method::Command},
    {"leagueService.delLeagueApply", withdrawApplication, Method::Command},
    {"leagueService.getLeagueApply", listApplicants, Method::Query},
    {"leagueService.applyLeague", judgeApplicant, Method::Command},
    {"leagueService.improveLeagueMember", changeDuty, Method::Command},
    {"leagueService.quitLeague", quit, Method::Command},
};

} // namespace

Methods memberMethods()
{
    return Table;
}

} // namespace quarn::sandbox
