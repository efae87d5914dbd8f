/*
 * Makes part records from the catalogue's rows. Each call builds new ones, so a receiver may
 * change an amount without touching anyone else's.
 */
#include "game/model/core/ArmyParts.h"

#include "game/lang/LocaleManager.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

Ref<ArmyParts> ArmyParts::getPartsByID(int id, double amount)
{
    const gamedata::PartRow* row = gamedata::findPart(id);
    return row ? make<ArmyParts>(*row, toInt(amount)) : nullptr;
}

std::string ArmyParts::getPartsNameByID(int id, double amount)
{
    return nameOf(getPartsByID(id, amount));
}

std::vector<Ref<ArmyParts>> ArmyParts::getNationParts(const Nation* nation)
{
    std::vector<Ref<ArmyParts>> goods;
    // A null nation matches no row and gives an empty list.
    for (const gamedata::PartRow& row : gamedata::parts()) {
        if (nation && row.isSoldBy(nation->getID()))
            goods.push_back(make<ArmyParts>(row, 0));
    }
    // The shop's falling order is the catalogue's order turned round, so it depends on the rows
    // standing by rising id.
    std::ranges::reverse(goods);
    return goods;
}

ArmyParts::ArmyParts(const gamedata::PartRow& row, int amount)
    : BasicObject(row.id, LocaleManager::getString(concat("ArmyParts.n", row.id)))
    , m_row(row)
    , m_amount(amount)
{}

std::string ArmyParts::getDescription() const
{
    return LocaleManager::getString(concat("ArmyParts.d", m_row.id));
}

} // namespace quarn
