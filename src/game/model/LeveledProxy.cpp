/*
 * Fills facilities that have levels: readRow takes the current level and costs from a table,
 * loadLevels asks the server for a list of levels.
 */
#include "game/model/LeveledProxy.h"

#include "game/model/Answers.h"

namespace quarn {

using namespace answers;

void LeveledProxy::readRow(LeveledFacility& entry, const Value& table)
{
    // The table is looked up by the facility's id; without a row there the entry keeps its old
    // values.
    const Value& row = table[entry.getID()];
    if (!isCollection(row))
        return;
    // Columns are read by position, and 1, 6 and 7 are passed over.
    entry.setLevel(row[0].integer());
    entry.setNeedMetal(row[2].number());
    entry.setNeedCrystal(row[3].number());
    entry.setNeedHH(row[4].number());
    entry.setNeedTime(row[5].number());
    entry.setNeedSuipian(row[8].number());
}

void LeveledProxy::loadLevels(std::string_view method, LeveledFacility* facility, Outcome outcome)
{
    // The Ref keeps the facility alive until the answer comes. Its old list of levels is replaced
    // whole, so an empty answer empties it.
    const auto read = [facility = Ref(facility)](const Value& answer) {
        std::vector<LevelInfo> levels;
        for (const Value& row : rows(answer)) {
            levels.push_back({.metal = row["wood"].number(),
                              .crystal = row["iron"].number(),
                              .hh = row["food"].number(),
                              .level = row["level"].integer(),
                              .other = row["other"].text(),
                              .time = row["time"].number(),
                              .suipian = row["gold"].number()});
        }
        facility->setInfo(std::move(levels));
        return facility;
    };
    perform(method, {commander(), facility->getLevel(), facility->getID(), here()}, isList, outcome, read);
}

} // namespace quarn
