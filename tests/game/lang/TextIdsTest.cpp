/*
 * Makes sure that no text id leads to a missing text. One test builds the game's records and
 * compares their names and descriptions within each family, which covers ids put together at run
 * time. Another scans the sources for ids written as literals, and the last looks for entries that
 * an earlier one of the same id would hide. The first and the last share expectOwnTexts, which
 * also reports repeats.
 */
#include "game/lang/LocaleManager.h"
#include "game/model/core/Insurance.h"
#include "game/model/core/Star.h"
#include "game/model/core/Task.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "gamedata/Ranks.h"
#include "runtime/core/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace quarn {
namespace {

/// Every member of a family has a text, and no two have the same.
void expectOwnTexts(std::string_view family, const std::vector<std::string>& texts, std::size_t count)
{
    // A wrong count is reported without ending the check, since the loop runs over the texts that
    // are there.
    EXPECT_EQ(texts.size(), count) << family;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_THAT(texts[i], testing::Not(testing::AnyOf("", "[Empty String]"))) << family << " " << i;
        EXPECT_TRUE(seen.insert(texts[i]).second) << family << " " << i << " repeats " << texts[i];
    }
}

template<class Name>
void expectNumberedTexts(std::string_view family, std::size_t count, Name nameOf)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(nameOf(static_cast<int>(i)));
    expectOwnTexts(family, names, count);
}

template<class Records>
void expectDescribed(std::string_view family, const Records& records, std::size_t count)
{
    std::vector<std::string> texts;
    // Name and description go in side by side, so 20 buildings give 40 texts and a name equal to a
    // description counts as a repeat. In a failure message, index 7 is the description of record
    // 3.
    for (const auto& record : records)
        texts.insert(texts.end(), {record->getName(), record->getDescription()});
    expectOwnTexts(family, texts, 2 * count);
}

/// One level record of each tier and nation.
template<class Armies>
std::vector<ArmyLevel*> modelsOf(const Armies& armies)
{
    // The pointers own nothing, so the caller counts on the level records outliving this list.
    std::vector<ArmyLevel*> models;
    for (const Army* army : armies) {
        for (const int level : {0, 6, 11, 16, 21})
            std::ranges::copy(ArmyLevel::getLevelObject(army, level).records, std::back_inserter(models));
    }
    return models;
}

TEST(TextIds, EveryIdMadeAtRunTimeHasATextOfItsOwn)
{
    // The counts are written out because a list that lost an entry would still have good texts for
    // the rest. The ranks alone take their count from the table itself.
    expectDescribed("building", Building::getBuildingList(), 20);
    expectDescribed("technology", Tech::getTechList(), 17);
    expectDescribed("ship", modelsOf(Fleet::getFleetList()), 54);
    expectDescribed("defence", modelsOf(Guard::getGuardList()), 11);

    std::vector<Ref<ArmyParts>> parts;
    for (const gamedata::PartRow& row : gamedata::parts())
        parts.push_back(ArmyParts::getPartsByID(row.id, 1));
    expectDescribed("part", parts, 151);

    expectNumberedTexts("rank", gamedata::ranks().size(), [](int i) { return make<Rank>(i)->getName(); });
    expectNumberedTexts("planet type", StarType::COUNT, [](int i) { return make<StarType>(i)->getName(); });
    expectNumberedTexts("pirate band", Star::HAIDAO_COUNT, Star::HAIDAO);
    expectNumberedTexts("insurance", 6, [](int i) { return nameOf(Insurance::getInsurancebyID(i)); });

    expectDescribed("daily task", Task::getDaily(), 12);
    expectDescribed("achievement", Task::getChengjiu(), 30);
    expectNumberedTexts("tutorial task", 45, [](int i) { return make<Task>(i, Task::TYPE_NEW)->getDescription(); });
    expectNumberedTexts("tutorial reward", 45, [](int i) { return make<Task>(i, Task::TYPE_NEW)->getReward(); });
}

/// The literals of a source file that are handed to `getString`, and those that look like a text id of a known area
/// ("Area.CAPITALS"), which finds the ids that wait in tables or pass through helpers.
std::vector<std::string> textIdsIn(std::string_view source, const std::set<std::string>& areas)
{
    constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
    const std::vector<std::string> pieces = split(source, "\"");
    std::vector<std::string> ids;
    // Looks at every piece after the first and not just at the odd ones, so an escaped or stray
    // quote that shifts the count hides no id.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const std::size_t dot = piece.find('.');
        // "Map.LOST" passes when "Map" is a known area, since all from the dot on is made of
        // capitals; "Map.mc" fails at its "m". The test for npos has to come first, as substr and
        // the search both rely on a real dot.
        const bool looksLikeOne = dot != piece.npos && areas.contains(piece.substr(0, dot))
                                  && piece.find_first_not_of(Capitals, dot) == piece.npos;
        // A stem such as "Star.HAIDAO_" gets its ending at run time and has no text of its own.
        // Directly after getString( even a stem is kept, because there the literal is the whole
        // first argument or the start of it.
        const bool isOnlyAStem = piece.ends_with('_') || piece.ends_with('.');
        if ((looksLikeOne && !isOnlyAStem) || trimWhitespace(pieces[i - 1]).ends_with("LocaleManager::getString("))
            ids.push_back(piece);
    }
    return ids;
}

TEST(TextIds, EveryIdWrittenInTheSourcesHasAText)
{
    std::set<std::string> areas;
    // The area is what stands before the first dot, so "Assets.METAL" adds "Assets".
    for (const std::string& id : LocaleManager::getStringIDArray())
        areas.insert(split(id, ".").front());

    // Tries the scanner on a known line first and stops if it fails, as the search below would
    // then prove nothing.
    ASSERT_THAT(
        textIdsIn(R"(LocaleManager::getString( "New.id"); say("Map.LOST"); keys("Map.mc", "Star.HAIDAO_");)", areas),
        testing::ElementsAre("New.id", "Map.LOST"));

    std::size_t checked = 0;
    for (const std::string_view extension : {".h", ".cpp"}) {
        for (const std::string& path : files::list(test::sourceDir() + "/src", extension)) {
            // The ids are copies, so they remain valid after the file's text is gone.
            for (const std::string& id : textIdsIn(files::read(path).value(), areas)) {
                EXPECT_NE(LocaleManager::getString(id), Locale::MISSING) << id << " in " << path;
                ++checked;
            }
        }
    }
    // Guards against a scan that passes because it found hardly anything, for example in a wrong
    // folder.
    EXPECT_GT(checked, 70u);
}

TEST(TextIds, NoEntryIsHiddenByAnEarlierOne)
{
    // A lookup takes the first entry of an id, so the text of a later one could never be shown.
    // The count holds by itself here; only the search for repeats matters.
    const std::vector<std::string> ids = LocaleManager::getStringIDArray();
    expectOwnTexts("id", ids, ids.size());
}

} // namespace
} // namespace quarn
