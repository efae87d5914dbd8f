/*
 * Checks the game's data tables row by row, with no client running. The level tests reach rows
 * through forEachLevel, levels or findLevel and compare their shape, figures and refit costs; the
 * catalogue tests walk parts and facilities and follow the ids that link them. The tables lean on
 * each other: a refit names parts, a blueprint has a nation and a facility requires other
 * facilities, so a change in one table can fail a test of another. Expected values are written out
 * here and must change together with the data.
 */
#include "gamedata/Facilities.h"
#include "gamedata/Levels.h"
#include "gamedata/Parts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace quarn {
namespace {

using namespace gamedata;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Puts a row into one list, so that a single matcher can compare it: six figures in a fixed order,
// then an id and a count for each refit part. Type 1 at level 1 gives 12, 22, 14, 4, 30000, 8,
// followed by 1000, 7 and 1010, 8: seven of part 1000 and eight of part 1010.
std::vector<int> flatten(const LevelRow& row)
{
    std::vector<int> numbers = {row.hp, row.shield, row.attack, row.loadAmount, row.speed, row.hh};
    for (const auto& [id, count] : row.refit)
        numbers.insert(numbers.end(), {id, count});
    return numbers;
}

template<class Visit>
void forEachLevel(Visit visit)
{
    for (const ArmyKind kind : {ArmyKind::Fleet, ArmyKind::Guard}) {
        for (const FacilityRow& type : armies(kind)) {
            for (const LevelRow& row : levels(kind, type.id)) {
                // The trace lasts to the end of this loop body, so a failure inside the visitor
                // names its row.
                SCOPED_TRACE(testing::Message() << type.ename << " level " << row.level << " nation " << row.nation);
                visit(kind, type.id, row);
            }
        }
    }
}

TEST(LevelTable, EachTypeRunsWithoutAGapToItsTopAndStaysOnItsBranches)
{
    struct Shape {
        int top;
        // Lies above every top in the table below, so a type without branches expects NoNation at
        // each of its levels.
        int firstBranch = 99;
        std::vector<int> nations = {};
    };
    const std::map<ArmyKind, std::vector<Shape>> shapes = {{ArmyKind::Fleet,
                                                            {{6},
                                                             {21, 16, {1, 2}},
                                                             {6},
                                                             {21, 11, {1}},
                                                             {6},
                                                             {11},
                                                             {6},
                                                             {6},
                                                             {21, 11, {2}},
                                                             {21, 11, {1}},
                                                             {16, 11, {2}},
                                                             {11, 6, {1, 2}},
                                                             {11, 6, {1, 2}},
                                                             {11, 6, {1, 2}}}},
                                                           {ArmyKind::Guard, {{6}, {0}, {6}, {0}, {0}, {0}, {0}, {6}}}};
    std::size_t total = 0;
    for (const auto& [kind, types] : shapes) {
        // The position in the list is the type's id, so the shapes cannot be reordered.
        for (int id = 0; const Shape& shape : types) {
            std::vector<std::pair<int, int>> expected, actual;
            for (int level = 0; level <= shape.top; ++level) {
                // A branch level expects one row per nation, in the order listed, so the
                // comparison also fixes the order of the rows and catches gaps and duplicates.
                for (const int nation : level < shape.firstBranch ? std::vector{NoNation} : shape.nations)
                    expected.emplace_back(level, nation);
            }
            for (const LevelRow& row : levels(kind, id))
                actual.emplace_back(row.level, row.nation);
            EXPECT_EQ(actual, expected) << "type " << id;
            total += actual.size();
            ++id;
        }
        EXPECT_TRUE(levels(kind, -1).empty());
        EXPECT_TRUE(levels(kind, static_cast<int>(types.size())).empty());
    }
    // Fleet type 1 gives 28 rows: levels 0 to 15 once each and levels 16 to 21 for two nations, 16
    // + 6 * 2. All fleet types make 212 and the guard types 26.
    EXPECT_EQ(total, 238u);
}

TEST(LevelTable, HoldsTheFiguresThatTheServerUses)
{
    const struct {
        int id, level, nation;
        std::vector<int> numbers;
    } ships[] = {
        {1, 1, 0, {12, 22, 14, 4, 30000, 8, 1000, 7, 1010, 8}},
        {1, 12, 2, {22, 22, 28, 4, 30000, 8, 1002, 32, 1012, 36, 7006, 11}},
        {1, 16, 1, {26, 22, 34, 4, 30000, 8, 5000, 26, 9001, 1}},
        {1, 16, 2, {28, 22, 32, 4, 30000, 8, 6000, 26, 9002, 1}},
        {1, 17, 1, {26, 22, 38, 4, 30000, 8, 20001, 5000, 20002, 1000, 7021, 20}},
        {1, 17, 2, {30, 22, 34, 4, 30000, 8, 20001, 1000, 20002, 4000, 7021, 23}},
        {1, 21, 1, {26, 22, 58, 4, 30000, 8, 20001, 7000, 20002, 1400, 7025, 60, 9013, 1}},
        {1, 21, 2, {40, 22, 42, 4, 30000, 8, 20001, 1500, 20002, 6000, 7025, 47, 9014, 1}},
        {3, 11, 1, {242, 150, 310, 20, 22000, 10, 5000, 35, 9003, 1}},
        {5, 11, 0, {80, 1, 1, 0, 110000000, 10, 2019, 85, 7014, 40, 9026, 1}},
        {6, 1, 0, {350, 7500, 60, 10000, 3500, 7000, 4030, 23, 20001, 9000, 20002, 11000}},
        {6, 6, 0, {350, 7500, 60, 10000, 7000, 2000, 6002, 20, 20001, 18102, 20002, 20266, 9025, 1}},
        {11, 6, 1, {1430, 2600, 6347, 150, 8000, 384, 5001, 30, 9007, 1}},
        {11, 6, 2, {1573, 2600, 6045, 150, 8000, 384, 6001, 30, 9008, 1}},
        {11, 11, 1, {1800, 2600, 10777, 150, 8000, 384, 20001, 13100, 20002, 10480, 7025, 76, 9019, 1}},
        {11, 11, 2, {2530, 2600, 7195, 150, 8000, 384, 20001, 10480, 20002, 13100, 7025, 76, 9020, 1}},
        {13, 0, 0, {90000, 275000, 180000, 8000, 5000, 13440}},
    };
    for (const auto& [id, level, nation, numbers] : ships) {
        const LevelRow* row = findLevel(ArmyKind::Fleet, id, level, nation);
        // Has to stop the test, because the next line dereferences the row.
        ASSERT_TRUE(row) << id << " at " << level;
        EXPECT_THAT(flatten(*row), ElementsAreArray(numbers)) << id << " at " << level;
    }
    EXPECT_THAT(flatten(*findLevel(ArmyKind::Guard, 0, 3, 0)),
                ElementsAre(156, 156, 46, 0, 1, 1, 1000, 6, 1010, 7, 1020, 8, 1030, 8));
}

TEST(LevelTable, ARefitCostsCataloguePartsAndNeverMakesAUnitWorse)
{
    forEachLevel([](ArmyKind kind, int id, const LevelRow& row) {
        EXPECT_EQ(row.refit.empty(), row.level == 0);
        bool needsMaterials = false;
        for (const auto& [part, count] : row.refit) {
            EXPECT_TRUE(findPart(part)) << part;
            EXPECT_GE(count, part == AttackMaterial || part == HpMaterial ? 1000 : 1);
            needsMaterials |= part == AttackMaterial;
        }
        const LevelRow* before = findLevel(kind, id, row.level - 1, row.nation);
        // Level 0 has nothing below it to compare with. The return leaves only the visitor, and
        // forEachLevel goes on to the next row.
        if (!before)
            return;
        // The rule looks at the nation of the row below, not of this one: a step up from a row
        // without a nation takes no attack material, and a step up from a branch row does. The
        // colony ship is the exception and needs it at each step.
        EXPECT_EQ(needsMaterials, before->nation != NoNation || (kind == ArmyKind::Fleet && id == Fleet_ColonyShip));
        for (const auto figure :
             {&LevelRow::hp, &LevelRow::shield, &LevelRow::attack, &LevelRow::loadAmount, &LevelRow::speed})
            EXPECT_GE(row.*figure, before->*figure);
        // Runs the other way from the figures above: hh may stay or fall with a level, but not
        // rise.
        EXPECT_LE(row.hh, before->hh);
    });
}

TEST(LevelTable, EachBlueprintIsNeededOnceAndSoldByTheNationOfItsBranch)
{
    std::vector<std::tuple<int, int, int>> uses;
    forEachLevel([&](ArmyKind, int id, const LevelRow& row) {
        for (const auto& [part, count] : row.refit) {
            // Integer division picks the ids 9000 to 9999: 9013 / 1000 is 9, while 7025 / 1000 is
            // 7.
            if (part / 1000 != 9)
                continue;
            uses.emplace_back(part, id, row.level);
            EXPECT_EQ(count, 1);
            // A row without a nation accepts a blueprint of any nation, as with 9025 for type 6
            // and 9026 for type 5.
            EXPECT_TRUE(row.nation == NoNation || findPart(part)->nation == row.nation);
        }
    });
    // The walk goes by type, so type 1 yields 9013 before type 3 yields 9003. After sorting, a
    // blueprint used twice shows up as an extra tuple and an unused one as a gap.
    std::ranges::sort(uses);
    EXPECT_EQ(uses, (std::vector<std::tuple<int, int, int>>{
                        {9001, 1, 16},  {9002, 1, 16},  {9003, 3, 11},  {9004, 8, 11},  {9005, 9, 11},  {9006, 10, 11},
                        {9007, 11, 6},  {9008, 11, 6},  {9009, 12, 6},  {9010, 12, 6},  {9011, 13, 6},  {9012, 13, 6},
                        {9013, 1, 21},  {9014, 1, 21},  {9015, 3, 16},  {9016, 8, 16},  {9017, 9, 16},  {9018, 10, 16},
                        {9019, 11, 11}, {9020, 11, 11}, {9021, 12, 11}, {9022, 12, 11}, {9023, 13, 11}, {9024, 13, 11},
                        {9025, 6, 6},   {9026, 5, 11},  {9027, 3, 21},  {9028, 8, 21},  {9029, 9, 21}}));
}

TEST(PartsCatalogue, ChainsLinkBothWaysAndEveryShopItemHasAPrice)
{
    ASSERT_EQ(parts().size(), 151u);
    int chains = 0;
    for (const PartRow& row : parts()) {
        SCOPED_TRACE(row.id);
        // Of two rows with the same id, one would fail here, since the lookup can return only one
        // address.
        EXPECT_EQ(findPart(row.id), &row);
        EXPECT_TRUE(row.nation == NoShop || row.price > 0);
        // Starts only at the first grade of a chain and passes over later grades and parts that
        // stand alone.
        if (row.prevID != NoPart || row.nextID == NoPart)
            continue;
        ++chains;
        std::vector<int> ratios = {row.ratio};
        for (const PartRow* grade = findPart(row.nextID); grade; grade = findPart(grade->nextID)) {
            ratios.push_back(grade->ratio);
            EXPECT_EQ(grade->prevID, grade->id - 1);
            EXPECT_TRUE(grade->nation == NoShop && std::isnan(grade->price));
        }
        EXPECT_THAT(ratios, ElementsAre(90, 80, 70, 60, 0));
    }
    EXPECT_EQ(chains, 22);
    for (const int id : {NoPart, 0, 1005, 30002})
        EXPECT_FALSE(findPart(id)) << id;
}

TEST(FacilityCatalogues, RowsStandAtTheirIdsAndEverythingCanBeReached)
{
    std::vector<std::size_t> sizes;
    std::set<const FacilityRow*> reached;
    // An id that is not found gives a null pointer, which the set never holds, so that requirement
    // stays closed. Kinds other than Building and Tech count as met.
    const auto isOpen = [&](const Requirement& need) {
        if (need.kind == Requirement::Kind::Building)
            return reached.contains(findFacility(buildings(), need.id));
        return need.kind != Requirement::Kind::Tech || reached.contains(findFacility(techs(), need.id));
    };
    // The order matters, because `reached` is kept from one catalogue to the next. Ships can count
    // on buildings and techs found before them, but a building that required a tech would stay
    // unreached.
    for (const auto catalogue : {buildings(), techs(), fleets(), guards()}) {
        sizes.push_back(catalogue.size());
        // In the worst case a round opens a single row, so as many rounds as rows are enough. Rows
        // that require each other in a ring are never reached and fail below.
        for (std::size_t round = 0; round < catalogue.size(); ++round) {
            for (const FacilityRow& row : catalogue) {
                if (std::ranges::all_of(row.requirements, isOpen))
                    reached.insert(&row);
            }
        }
        for (const FacilityRow& row : catalogue) {
            EXPECT_EQ(findFacility(catalogue, row.id), &row) << row.ename;
            EXPECT_TRUE(reached.contains(&row)) << row.ename;
        }
        EXPECT_FALSE(findFacility(catalogue, -1));
        EXPECT_FALSE(findFacility(catalogue, static_cast<int>(catalogue.size())));
    }
    EXPECT_THAT(sizes, ElementsAre(20u, 17u, 14u, 8u));
}

} // namespace
} // namespace quarn
