/*
 * Builds the insurance plans once from the game data table and hands out policies as copies of
 * them. A plan's number is its row's position in that table, so finding a plan is a plain index
 * into the list. createPolicy goes through that lookup and clone, then gives the copy its own id,
 * which leaves the shared plan untouched.
 */
#include "game/model/core/Insurance.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Player.h"
#include "gamedata/Goods.h"

namespace quarn {

namespace {

std::string emptyIfNever(std::string time)
{
    // The whole text must match; a zero date without the time part is kept as it is.
    return time == "0000-00-00 00:00:00" ? std::string() : std::move(time);
}

} // namespace

const std::vector<Ref<Insurance>>& Insurance::plans()
{
    static const auto values = [] {
        std::vector<Ref<Insurance>> list;
        for (int typeID = 0; const gamedata::InsuranceRow& row : gamedata::InsurancePlans) {
            // Row 2 is named by the text key Insurance.I_2, so moving a row changes both its
            // number and its name.
            list.push_back(make<Insurance>(typeID, LocaleManager::getString(concat("Insurance.I_", typeID)), row.limit,
                                           row.price, LocaleManager::getString(row.validityTextID)));
            ++typeID;
        }
        return list;
    }();
    return values;
}

Insurance* Insurance::getInsurancebyID(int typeID)
{
    return typeID >= 0 && typeID < std::ssize(plans()) ? plans()[static_cast<std::size_t>(typeID)].get() : nullptr;
}

Ref<Insurance> Insurance::createPolicy(int typeID, int id)
{
    const Insurance* plan = getInsurancebyID(typeID);
    if (!plan)
        return nullptr;
    Ref<Insurance> policy = plan->clone();
    policy->setID(id);
    return policy;
}

Insurance::Insurance(int typeID, std::string name, double maximumInsurance, double money, std::string valieDate)
    : BasicObject({}, std::move(name))
    , m_typeID(typeID)
    , m_maximumInsurance(maximumInsurance)
    , m_money(money)
    , m_valieDate(std::move(valieDate))
{}

double Insurance::getMaximumInsurance(const Player* player) const
{
    // The marker value defers the limit to each call, so it follows the player's current level;
    // without a player, level 0 is used.
    if (m_maximumInsurance != gamedata::LimitByLevel)
        return m_maximumInsurance;
    return gamedata::claimLimitAtLevel(player ? player->getLevel() : 0);
}

void Insurance::setEndTime(std::string time)
{
    m_endTime = emptyIfNever(std::move(time));
}

void Insurance::setUseTime(std::string time)
{
    m_useTime = emptyIfNever(std::move(time));
}

Ref<Insurance> Insurance::clone() const
{
    return make<Insurance>(m_typeID, getName(), m_maximumInsurance, m_money, m_valieDate);
}

} // namespace quarn
