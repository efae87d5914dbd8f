/*
 * Ties a ship or defence type to its record in the level table and keeps its strengthening costs.
 * The constructor establishes a non-null level and `setLevel` never clears it, so the getters can
 * use it unchecked.
 */
#include "game/model/core/facility/Army.h"

#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"

namespace quarn {

namespace {

constexpr int QianghuaLimit = 100;

} // namespace

Army::Army(gamedata::ArmyKind kind, int id, std::string_view ename)
    : Facility(id, "", ename)
    , m_kind(kind)
{
    // The lookup takes this object, so the id and kind must already be set.
    setLevel(0);
    if (!m_level)
        throw Error(concat("The level table has no type ", id, " (", ename, ")"));
    setName(m_level->getName());
}

void Army::setLevel(int level)
{
    if (ArmyLevel* record = ArmyLevel::getArmyLevel(this, level))
        m_level = record;
}

std::vector<Ref<ArmyParts>> Army::getQianghuaInfo(int level) const
{
    // Steps below the limit all cost the same, whatever their number.
    if (level >= QianghuaLimit)
        return {};
    return m_qianghuaInfo;
}

void Army::addQianghuaInfo(int partsID, int amount)
{
    m_qianghuaInfo.push_back(ArmyParts::getPartsByID(partsID, amount));
}

void Army::adoptRow(const gamedata::FacilityRow& row)
{
    Facility::adoptRow(row);
    for (const auto& [id, count] : row.strengthening)
        addQianghuaInfo(id, count);
}

} // namespace quarn
