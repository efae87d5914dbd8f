/*
 * Reads a rank's name, bonus and threshold by level, looking up the table row on each call instead
 * of storing the figures.
 */
#include "game/model/core/Rank.h"

#include "game/lang/LocaleManager.h"
#include "gamedata/Ranks.h"
#include "runtime/core/Numbers.h"

namespace quarn {

Rank::Rank(int level)
    : m_level(level)
{
    if (gamedata::findRank(level))
        setName(LocaleManager::getString(concat("Rank.r", level)));
}

double Rank::getAdd() const
{
    const gamedata::RankRow* row = gamedata::findRank(m_level);
    return row ? row->bonus : NaN;
}

double Rank::getJifen() const
{
    const gamedata::RankRow* row = gamedata::findRank(m_level);
    return row ? row->threshold : NaN;
}

Ref<Rank> Rank::getNextRank() const
{
    // Levels count from 0, so in a table of ten rows level 8 leads to 9 and level 9 to null.
    if (m_level >= std::ssize(gamedata::ranks()) - 1)
        return nullptr;
    return make<Rank>(m_level + 1);
}

} // namespace quarn
