/*
 * Turns the server's records into legions, players, medals and a held nebula. The answers name the
 * same things differently, so each kind has its own reader, with the common parts drawn out:
 * readOutline for what outsiders are told and makeMedals for the kinds of medal. Two readers also
 * write to objects that already exist: readLegionDetail fills the legion it's given, and
 * readLegionMember may change the commander.
 */
#include "game/model/LegionRows.h"

#include "game/model/Answers.h"
#include "game/model/PlayerRows.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Nebula.h"

namespace quarn {

using namespace answers;

namespace {

/// `fill` gets each copy with its place in the order of kinds.
template<class Fill>
std::vector<Ref<Medal>> makeMedals(Fill fill)
{
    // The kinds in getMedalList are shared, so each is cloned before an amount is written to it.
    // Places count from 0.
    std::vector<Ref<Medal>> medals;
    for (int place = 0; const Medal* kind : Medal::getMedalList())
        fill(*medals.emplace_back(kind->clone()), place++);
    return medals;
}

/// What an outsider is told, with the head count as "members/limit".
void readOutline(Legion& legion, const Value& info)
{
    // With "12/30" the legion gets 12 members and a limit of 30.
    const Value counts = fields(info["num"], "/");
    legion.setMembers(counts[0].number());
    legion.setMaxMember(counts[1].number());
    legion.setLevel(info["level"].integer());
    legion.setChairManName(info["chairman"].text());
}

// The nebula's fields lie in the same record as the legion's, so status, type and union here speak
// of the nebula.
Ref<Nebula> readHeldNebula(const Value& info)
{
    // An empty position means the legion holds no nebula.
    if (info["position"].text().empty())
        return nullptr;
    // Made with an empty id, as only the name is read for it.
    const Ref<Nebula> nebula = make<Nebula>(Value(), info["name"].text());
    nebula->setLocation(Location(info["position"].text()));
    nebula->setSwAdd(info["honour_add"].text());
    nebula->setMineAdd(info["resource_add"].text());
    nebula->setState(info["status"].integer());
    nebula->setAssets(info["type"].integer());
    nebula->setNation(Nation::getNationByID(info["union"].integer()));
    return nebula;
}

} // namespace

Ref<Legion> readListedLegion(const Value& row)
{
    const Ref<Legion> legion = make<Legion>(row["id"].integer(), row["name"].text(), row["level"].integer());
    legion->setMembers(row["members"].number());
    legion->setMaxMember(row["maxMembers"].number());
    legion->setAdd(row["percent"].number());
    legion->setRankScore(row["rank"].integer());
    legion->setPic(row["ico"].text());
    return legion;
}

Ref<Legion> readAppliedLegion(const Value& info)
{
    // Made with an empty id, so the raw id of an applied legion can't be used to ask for its
    // details.
    const Ref<Legion> legion = make<Legion>(Value(), info["name"].text());
    readOutline(*legion, info);
    legion->setApplyTime(info["time"].text());
    return legion;
}

Ref<Legion> readOwnLegion(const Value& info, const Value& log)
{
    const Ref<Legion> legion = make<Legion>(info["ID"].integer(), info["Name"].text(), info["ClanLv"].integer());
    legion->setChairManName(info["Chairman"].text());
    legion->setDescription(info["Description"].text());
    legion->setMaxMember(info["maxmembers"].number());
    legion->setParadigm(info["Paradigm"].text());
    legion->setScore(info["total_score"].number());
    // Only the first part is taken, 12 from "12/30"; the limit has come from maxmembers above.
    legion->setMembers(fields(info["Members"], "/")[0].number());
    legion->setRankScore(info["league_rank"].integer());
    // Passes the raw value on, where the list and the detail pass a number.
    legion->setAdd(info["percent"]);
    legion->setPic(info["ico"].text());
    legion->setNebula(readHeldNebula(info));

    // The indexes follow the order of kinds, J, M, S, T, so getMedalList must hold at least four.
    const std::vector<Ref<Medal>> medals = readLegionMedals(info);
    legion->setMedalJ(medals[0]);
    legion->setMedalM(medals[1]);
    legion->setMedalS(medals[2]);
    legion->setMedalT(medals[3]);

    std::vector<std::string> lines;
    // The lines keep the order of the answer.
    for (const Value& line : entries(log))
        lines.push_back(line.text());
    legion->setLogs(std::move(lines));
    return legion;
}

Legion* readLegionDetail(Legion* legion, const Value& answer)
{
    // Fills the caller's legion and returns it, so the id and name it had remain.
    readOutline(*legion, answer);
    legion->setAdd(answer["percent"].number());
    legion->setDescription(answer["description"].text());
    return legion;
}

Ref<Player> readLegionMember(const Value& row)
{
    const Ref<Player> member = readListedPlayer(row, "username");
    member->setLegionDuty(row["duty"].integer());
    member->setScore(row["rank"].number());
    member->setLegionScore(row["score"].number());
    // The row may be about the commander under a separate Player object, so the duty is copied to
    // the shared one as well.
    if (member->equals(ProxyUtils::getPlayer()))
        ProxyUtils::getPlayer()->setLegionDuty(row["duty"].integer());
    return member;
}

Ref<Player> readLegionApplicant(const Value& row)
{
    const Ref<Player> applicant = readListedPlayer(row, "username");
    applicant->setScore(row["rank"].number());
    applicant->setApplyTime(row["applytime"].text());
    return applicant;
}

std::vector<Ref<Medal>> readLegionMedals(const Value& record)
{
    // Looked up by place, so the names must stand in the order of getMedalList, and a fifth kind
    // would need a fifth name.
    static constexpr std::string_view members[] = {"MedalJ", "MedalM", "MedalS", "MedalT"};
    return makeMedals([&](Medal& medal, int place) { medal.setAmount(record[members[place]].number()); });
}

std::vector<Ref<Medal>> readOwnMedals(const Value& answer)
{
    // The rows are taken out once and matched by id, so their order doesn't matter. A kind without
    // a row keeps its copy's amount, and of two rows with the same id the later wins: 3, then 5,
    // gives 5.
    return makeMedals([stock = rows(answer)](Medal& medal, int) {
        for (const Value& row : stock) {
            if (row["id"].integer() == medal.getID())
                medal.setAmount(row["num"].number());
        }
    });
}

std::vector<Ref<Medal>> readUpgradeMedals(const Value& answer)
{
    // Matched by place, not by id: entry 0 of both lists belongs to the first kind.
    return makeMedals([&](Medal& medal, int place) {
        medal.setAmount(answer["now"][place]["num"].number());
        medal.setNextNeedAmount(answer["next"][place]["num"].number());
    });
}

} // namespace quarn
