/*
 * Builds the shared medals from the game data on the first call and finds them by id. The list is
 * made once, so later calls hand out the same objects.
 */
#include "game/model/core/Medal.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Enumeration.h"
#include "gamedata/Goods.h"

namespace quarn {

const std::vector<Ref<Medal>>& Medal::getMedalList()
{
    static const auto values = [] {
        std::vector<Ref<Medal>> medals;
        for (const gamedata::MedalRow& row : gamedata::Medals)
            medals.push_back(make<Medal>(row.id, LocaleManager::getString(row.textID), row.points, row.price));
        return medals;
    }();
    return values;
}

Medal* Medal::getMedalByID(int id)
{
    return findByID(getMedalList(), id);
}

Medal::Medal(int id, std::string name, double jifen, double price)
    : BasicObject(id, std::move(name))
    , m_jifen(jifen)
    , m_price(price)
{}

Ref<Medal> Medal::clone() const
{
    auto copy = make<Medal>(getID(), getName(), m_jifen, m_price);
    // The constructor takes no amounts, so they are carried over by hand; a new field must be
    // added here too, or copies lose it.
    copy->m_amount = m_amount;
    copy->m_nextNeedAmount = m_nextNeedAmount;
    return copy;
}

} // namespace quarn
