/*
 * Keeps the commander, his planet slots and the shared `Assets` records in step with the server.
 * `isSnapshot` tells whether an answer can serve as a full snapshot; `doLogin` reads such an
 * answer whole, while `getRefresh` takes only stocks, wallet, rank, fleet states and a few values
 * of the current planet. The slots are made once and refilled in place, and `m_star` is the slot
 * of the current planet, or null without one.
 */
#include "game/model/StarProxy.h"

#include "game/model/Answers.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarRows.h"
#include "game/model/core/Assets.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Rank.h"

namespace quarn {

using namespace answers;

namespace {

void readAssets(const Value& star, const Value& user)
{
    // A resource goes by two names on the wire. For metal, stock and output are "Metal" and
    // "MetalOut", but the limit is "wood_capa" and the added amount, found in the user's record,
    // is "addwood".
    const auto read = [&](Assets* assets, const std::string& name, const std::string& wireName) {
        assets->setStoreAmount(star[name].number());
        assets->setProduction(star[name + "Out"].number());
        assets->setStoreAmountLimit(star[wireName + "_capa"].number());
        assets->setAddAmount(user["add" + wireName].number());
    };
    read(Assets::METAL(), "Metal", "wood");
    read(Assets::CRYSTAL(), "Crystal", "iron");
    read(Assets::HH(), "HH", "food");
    Assets::ELECTRICITY()->setStoreAmount(star["RemainEnergy"].number());
    Assets::ELECTRICITY()->setStoreAmountLimit(star["TotalEnergy"].number());
}

} // namespace

StarProxy::StarProxy()
{
    while (m_list.size() < MAXIMUM_STAR_NUM) {
        m_list.push_back(make<Star>());
        // One listener for each slot is enough, because reloads refill the slots instead of
        // replacing them. The event starts a full reload, whichever slot sends it.
        m_list.back()->addEventListener(Star::ON_POPULATIONCOMPLETED, &ProxyUtils::doLogin);
    }
}

std::optional<Location> StarProxy::getLocation() const
{
    return m_star ? std::optional(m_star->getLocation()) : std::nullopt;
}

Star* StarProxy::getStarByLocation(const Location& location) const
{
    for (Star* slot : m_list) {
        // `readSlots` writes no new location to a slot that has lost its planet, so without the
        // test for emptiness a former place could still be found.
        if (!slot->isEmpty() && slot->getLocation() == location)
            return slot;
    }
    return nullptr;
}

bool StarProxy::isSnapshot(const Value& answer)
{
    const Location current(answer["star"]["StarXYZ"].text());
    // This comes before the search because an absent slot has no readable place either, and could
    // match a current place that is just as unreadable.
    if (!isRecord(answer["user"]) || current.isNowhere())
        return false;
    for (int slot = 0; slot < MAXIMUM_STAR_NUM; ++slot) {
        // The current planet must be among the slots, since `doLogin` looks it up there by the
        // same text.
        if (Location(answer["stars"][slot]["position"].text()) == current)
            return true;
    }
    return false;
}

void StarProxy::doLogin(const Value& snapshot)
{
    readAssets(snapshot["star"], snapshot["user"]);
    readPlayer(snapshot);
    readSlots(snapshot["stars"]);
    // The slots must be filled before this lookup. `readCurrentStar` has to follow `readSlots`,
    // because it replaces the defaults that were just written to the current slot, such as the
    // main and NPC flags and the population time.
    m_loadedStar = m_star = getStarByLocation(Location(snapshot["star"]["StarXYZ"].text()));
    if (m_star)
        readCurrentStar(snapshot);
    readFleetStates(snapshot["starStatus"]);
}

void StarProxy::getRefresh(const Value& refresh)
{
    Assets::METAL()->setStoreAmount(refresh["Metal"].number());
    Assets::CRYSTAL()->setStoreAmount(refresh["Crystal"].number());
    Assets::HH()->setStoreAmount(refresh["HH"].number());
    // A refresh holds the purse and the two reputations side by side, so it is passed for both; a
    // snapshot keeps the purse under "user".
    readWallet(refresh, refresh);
    m_player->setRank(make<Rank>(refresh["total_level"].integer()));
    if (m_star) {
        // Here "People" is the whole population; in the snapshot it is what remains.
        m_star->setRemainPopulation(refresh["upgradePoint"].number());
        m_star->setPopulation(refresh["People"].number());
        m_star->setPopulationTime(refresh["upgradeTime"].number());
        m_star->setProtectedTime(refresh["protecttime"].number());
    }
    // A refresh lists the fleet states under "star", a snapshot under "starStatus".
    readFleetStates(refresh["star"]);
}

void StarProxy::readPlayer(const Value& snapshot)
{
    const Value& user = snapshot["user"];
    const Value& honour = snapshot["honour"];
    // An empty name would mean that the commander has logged out.
    if (const std::string name = snapshot["star"]["Username"].text(); !name.empty())
        m_player->setName(name);
    m_player->setPicID(user["hero_id"].integer());
    m_player->setPic(user["ico"].text());
    m_player->setRankScore(honour["Place"].number());
    m_player->setRank(make<Rank>(honour["total_level"].integer()));
    m_player->setScore(honour["total_score"].number());
    m_player->setLevel(honour["user_level"].integer());
    m_player->setLevelScore(honour["level_score"].number());
    m_player->setLevelNextScore(honour["level_nextscore"].number());
    readWallet(user, snapshot);

    const Value& league = snapshot["League"];
    const std::string legion = league["AllianceName"].text();
    // An empty league name stands for no legion and clears the old one, so that a commander who
    // has left does not keep it.
    m_player->setLegion(legion.empty() ? nullptr
                                       : make<Legion>(league["AllianceID"], legion, league["ClanLv"].integer()));
}

void StarProxy::readWallet(const Value& purse, const Value& answer)
{
    m_player->setMoneyPoint(purse["moneyPoint"].number());
    m_player->setSuiPian(purse["suipian"].number());
    m_player->setLijin(purse["lijin"].number());
    m_player->setDailyTime(purse["sptime"].number());
    m_player->setShengWang(Nation::BEIFANGDIGUO(), answer["north"].number());
    m_player->setShengWang(Nation::ZIYOULIANMENG(), answer["free"].number());
}

void StarProxy::readSlots(const Value& planets)
{
    for (int index = 0; Star * slot : m_list) {
        // Planets and slots are matched by position, and a slot without a planet record is marked
        // empty.
        const Value& planet = planets[index];
        const bool isTaken = isRecord(planet);
        slot->setPlayer(isTaken ? getPlayer() : nullptr);
        slot->setEmpty(!isTaken);
        slot->setMine(isTaken);
        // The first slot counts as the main planet; for the current planet `readCurrentStar` then
        // puts the server's own flag in its place.
        slot->setMain(isTaken && index == 0);
        slot->setIsNPC(false);
        slot->setFriend(false);
        // Only the current planet gets a population time, so a value left from when another slot
        // was current is cleared here.
        slot->setPopulationTime(0);
        if (isTaken) {
            slot->setName(planet["name"].text());
            slot->setLocation(Location(planet["position"].text()));
            slot->setPicID(planet["pic"].integer());
        }
        ++index;
    }
}

void StarProxy::readCurrentStar(const Value& snapshot)
{
    const Value& star = snapshot["star"];
    const Ref<StarType> type = make<StarType>(star["Pic"].integer());
    type->setMetalAdd(star["MetalPercent"].text());
    type->setCrystalAdd(star["CrystalPercent"].text());
    type->setHHAdd(star["HHPercent"].text());

    m_star->setName(star["StarName"].text());
    m_star->setSize(star["StarSize"].integer());
    m_star->setUsedSize(star["UsedSize"].integer());
    m_star->setIsNPC(isOne(snapshot["isNPC"]));
    m_star->setMain(isOne(snapshot["isMain"]));
    readMoonAndRelic(*m_star, star);
    m_star->setForceLv(snapshot["honour"]["ForceLv"].text());
    m_star->setOfficerLv(snapshot["honour"]["OfficerLv"].text());
    m_star->setPicID(type->getID());
    m_star->setTypeID(type);
    m_star->setTemperature(star["Temp"].number());
    m_star->setLastRenameTime(star["RenameTime"].text());
    m_star->setLastExamineTime(star["ExamineTime"].text());
    m_star->setLastMoveTime(star["Jumptime"].text());
    m_star->setProtectedTime(star["ProtectTime"].number());
    m_star->setCoverStrongTime(snapshot["user"]["unfake_time"].number());
    m_star->setCoverWeakTime(snapshot["user"]["fake_time"].number());
    // "StarPeople" is the whole population here. A refresh sends the whole as "People" and the
    // remainder as "upgradePoint", so the two readers cannot share these lines.
    m_star->setRemainPopulation(star["People"].number());
    m_star->setPopulation(star["StarPeople"].number());
    m_star->setPopulationTime(star["FakeTime"].number());
}

void StarProxy::readFleetStates(const Value& states)
{
    // The answer may name only some of the planets; clearing all slots first keeps one that it
    // leaves out from showing an old state.
    for (Star* slot : m_list)
        slot->setFleetState(false);
    for (const Value& state : rows(states)) {
        // A state for a place that no taken slot has is passed over.
        if (Star* slot = getStarByLocation(Location(state["star"].text())))
            slot->setFleetState(isOne(state["fleetstatus"]));
    }
}

} // namespace quarn
