/*
 * Exercises the unit catalogues, the level records of ships and defences, and the evaluation of
 * requirements. The catalogue lists hand out shared master objects, while the lookups by id hand
 * out separate copies, so a test that writes to a master leaves the change in place for whatever
 * runs later. Two overloads of one helper flatten records to short strings, which lets a single
 * matcher check a whole list with its order. The requirement tests feed a small evaluator with a
 * fixed stock and read the gathered results back by type.
 */
#include "game/model/core/Constants.h"
#include "game/model/core/assert/AbstractAssert.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "runtime/core/Strings.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A record that points to an asset is shown with that asset's own id and otherwise with the
// record's id, so both kinds read alike, as in "building 15 7".
std::vector<std::string> describe(const std::vector<AssertInfo>& records)
{
    std::vector<std::string> lines;
    for (const AssertInfo& info : records)
        lines.push_back(concat(info.type, " ", info.assets ? info.assets->getID() : info.id, " ", info.value));
    return lines;
}

// An empty place becomes "-" instead of being skipped, so the position of each part stays visible.
std::vector<std::string> describe(const std::vector<Ref<ArmyParts>>& parts)
{
    std::vector<std::string> lines;
    for (const ArmyParts* part : parts)
        lines.push_back(part ? concat(part->getID(), "x", part->getAmount()) : "-");
    return lines;
}

TEST(Catalogues, MastersAreSharedAndCopiesAreBare)
{
    // This is the master itself, not a copy; the 70 set here must show up below when the list is
    // read again by the plain index 17.
    Building* gate = Building::getBuildingList()[Building::Building_JumpGate];
    gate->setLevel(3);
    gate->setNeedCrystal(70);
    EXPECT_THAT(describe(Building::getBuildingList()[17]->getAssertInfo()),
                ElementsAre("assets 0 0", "assets 1 70", "assets 2 0", "suipian 0 NaN", "hasMoon 0 NaN",
                            "building 15 7", "building 16 1"));
    EXPECT_THAT(
        describe(Fleet::getFleetList()[13]->getAssertInfo()),
        ElementsAre("assets 0 0", "assets 1 0", "assets 2 0", "electricity 0 10000", "building 7 20", "tech 16 5"));

    const auto copy = Building::getBuildingByID(17);
    // Equality holds although the master is at level 3 and the copy at 0, so the level plays no
    // part in it.
    EXPECT_TRUE(copy->equals(gate));
    EXPECT_EQ(copy->getLevel(), 0);
    EXPECT_THAT(describe(copy->getAssertInfo()),
                ElementsAre("assets 0 0", "assets 1 0", "assets 2 0", "suipian 0 NaN"));
}

TEST(Catalogues, AnUnknownIdGivesNone)
{
    for (const int id : {-1, 20, MaxInt}) {
        EXPECT_FALSE(Building::getBuildingByID(id) || Tech::getTechByID(id));
        EXPECT_FALSE(Fleet::getFleetByID(id) || Guard::getGuardByID(id));
        EXPECT_FALSE(ArmyParts::getPartsByID(id, 1) || Nation::getNationByID(id));
        EXPECT_EQ(ArmyParts::getPartsNameByID(id), "");
    }
}

TEST(Catalogues, ATechnologyIsAtItsTopOnlyOnceTheServerAsksNothingAtAll)
{
    const auto tech = Tech::getTechByID(Tech::Tech_laser);
    EXPECT_FALSE(tech->isMaximum());
    tech->setNeedSuipian(5);
    EXPECT_FALSE(tech->isMaximum());
    // NaN in this one cost counts as nothing asked. It stays in place for the next step, so there
    // the HH cost alone takes the maximum away again.
    tech->setNeedSuipian(NaN);
    EXPECT_TRUE(tech->isMaximum());
    tech->setNeedHH(NaN);
    EXPECT_FALSE(tech->isMaximum());
}

TEST(Army, TakesNameFiguresAndPictureFromItsLevelAndKeepsThemForALevelThatIsNotThere)
{
    const auto ship = Fleet::getFleetByID(Fleet::Fleet_Battleship);
    ship->setLevel(5);
    EXPECT_EQ(ship->getName(), "战列舰");
    EXPECT_EQ(Constants::getFleetIconPath(ship, "78"), "assets/fleet/78/f_11_0.png");
    // Without a nation the ship has no record for level 6, and -1 and 26 lie outside its levels;
    // each call must leave the record of level 5 in place.
    for (const int level : {6, -1, 26}) {
        ship->setLevel(level);
        EXPECT_EQ(ship->getLevel()->getLevel(), 5);
    }

    // The nation has to be set before the level, because the record for level 6 is found through
    // it. With the two calls swapped the ship would stay at 5.
    ship->setNation(Nation::BEIFANGDIGUO());
    ship->setLevel(6);
    EXPECT_EQ(ship->getName(), "铁幕战列舰");
    EXPECT_EQ(ship->toString(), "战列舰");
    EXPECT_EQ(ship->getAttack(), 6347);
    EXPECT_EQ(Constants::getFleetIconPath(ship, "png"), "assets/fleet/png/f_11_1_1.png");
    EXPECT_FALSE(ship->isMaximum());
    ship->setLevel(11);
    EXPECT_TRUE(ship->isMaximum());

    // The nation is still set here, so the plain path shows that the level decides whether the
    // nation counts.
    ship->setLevel(2);
    EXPECT_EQ(Constants::getFleetIconPath(ship, "50"), "assets/fleet/50/f_11_0.png") << "no livery below the branch";
    EXPECT_EQ(Constants::getGuardIconPath(Guard::getGuardByID(3), "50"), "assets/guard/50/g_3_0.png");
}

TEST(ArmyLevel, ASlotIsARecordABranchOrNothing)
{
    const auto destroyer = Fleet::getFleetByID(Fleet::Fleet_HeavyFighter);
    const LevelSlot plain = ArmyLevel::getLevelObject(destroyer, 10);
    EXPECT_FALSE(plain.isBranch());
    // A plain slot gives its one record to whichever nation asks, while the branch at level 11
    // gives none without a nation.
    EXPECT_EQ(plain.forNation(Nation::ZIYOULIANMENG()), plain.records.at(0));

    const LevelSlot branch = ArmyLevel::getLevelObject(destroyer, 11);
    EXPECT_TRUE(branch.isBranch());
    EXPECT_FALSE(branch.forNation(nullptr) || branch.forNation(Nation::ZIYOULIANMENG()));
    EXPECT_THAT(describe(branch.forNation(Nation::BEIFANGDIGUO())->getUpgradeInfo()),
                ElementsAre("5000x35", "9003x1", "-", "-"));

    EXPECT_TRUE(ArmyLevel::getLevelObject(destroyer, 22).isEmpty());
    const auto laser = Guard::getGuardByID(Guard::Guard_LightLaser);
    EXPECT_TRUE(laser->isMaximum());
    EXPECT_THAT(laser->getLevel()->getUpgradeInfo(), IsEmpty());
}

TEST(Army, OnlyShipsCanBeStrengthenedAndOnlyBelowStep100)
{
    const Fleet* frigate = Fleet::getFleetList()[1];
    // Step 99 is the last with a price, and 100 already gives an empty list.
    EXPECT_THAT(describe(frigate->getQianghuaInfo(99)), ElementsAre("10001x1", "20001x5", "20002x5"));
    EXPECT_THAT(frigate->getQianghuaInfo(100), IsEmpty());
    EXPECT_THAT(Guard::getGuardList()[0]->getQianghuaInfo(1), IsEmpty());
}

TEST(ArmyParts, EachShopSellsThirtyFreshCopies)
{
    for (const Nation* nation : {Nation::BEIFANGDIGUO(), Nation::ZIYOULIANMENG()}) {
        const auto goods = ArmyParts::getNationParts(nation);
        ASSERT_EQ(goods.size(), 30u);
        EXPECT_EQ(goods.front()->getID(), 30001);
        EXPECT_EQ(goods.front()->getAmount(), 0);
        EXPECT_EQ(goods.back()->getNations(), nation);
        // Marks the first shop's copy. If both shops handed out the same objects, the second round
        // would read 9 where it expects 0.
        goods.front()->setAmount(9);
    }
}

/// Holds every requirement against a stock of 5.
class FiveAssert : public AbstractAssert {
public:
    using AbstractAssert::AbstractAssert;

protected:
    void doAnalyze(const AssertInfo& info) override
    {
        // A negative id registers no comparison at all, which lets a test see what an evaluation
        // without one returns.
        if (info.id >= 0)
            setAnalyst(
                Assets::METAL(), [] { return 5; }, assertLargerOrEquals, info.value);
    }
};

TEST(Requirements, OutcomesAreGatheredAndAskedForByType)
{
    const auto list = make<AssertResultList>();
    EXPECT_TRUE(list->isSuccess() && list->isSuccessExcept());
    const auto evaluate = [&](std::string_view type, double value) {
        return make<FiveAssert>(type)->doAssert({.type = type, .value = value}, list);
    };
    // The order of these calls matters below: the list receives tech 1, building 2, assets 6, tech
    // 3 and building 5, and only the 6 exceeds the stock of 5.
    EXPECT_TRUE(evaluate("tech", 1) && evaluate("building", 2));
    EXPECT_FALSE(evaluate("assets", 6));
    EXPECT_TRUE(evaluate("tech", 3) && evaluate("building", 5));

    const auto expected = [&](AssertTypes types) {
        std::vector<int> values;
        for (const AssertResult* result : list->clone()->getResult(types)) {
            EXPECT_EQ(result->getActualValue(), Value(5));
            values.push_back(result->getExpectValue().integer());
        }
        return values;
    };
    // Results come grouped in the order in which the types are asked for, and a type without
    // results, such as hasMoon, adds nothing. With no types given, every group comes in the order
    // in which its type was first added.
    EXPECT_THAT(expected({"building", "hasMoon", "tech"}), ElementsAre(2, 5, 1, 3));
    EXPECT_THAT(expected({}), ElementsAre(1, 3, 2, 5, 6));
    EXPECT_TRUE(list->isSuccess({"building", "hasMoon"}) && list->isSuccessExcept({"assets"}));
    EXPECT_FALSE(list->isSuccess() || list->isSuccess({"assets"}) || list->isSuccessExcept({"tech"}));
}

TEST(Requirements, AnEvaluationNeverInheritsTheOneBefore)
{
    const auto evaluator = make<FiveAssert>("tech");
    EXPECT_TRUE(evaluator->doAssert(AssertType::createTechInfo(0, 1)));
    // The same evaluator has just succeeded, and this record registers no comparison, so a
    // leftover result would wrongly read as true.
    EXPECT_FALSE(evaluator->doAssert(AssertType::createTechInfo(-1, 1)));
}

TEST(Requirements, Comparators)
{
    using A = AbstractAssert;
    // An empty pair of braces is a Value with nothing in it. The loose comparison takes it as
    // equal to null and true as equal to 1, the strict one does neither, and an ordering against
    // NaN or nothing fails.
    const struct {
        A::Comparator compare;
        Value actual, expected;
        bool holds;
    } cases[] = {
        {A::assertLarger, 5, 5, false},
        {A::assertLargerOrEquals, 5, 5, true},
        {A::assertLargerOrEquals, 5, {}, false},
        {A::assertLargerOrEquals, 5, NaN, false},
        {A::assertSmaller, 4, 5, true},
        {A::assertSmallerOrEquals, {}, 5, false},
        {A::assertEquals, true, 1, true},
        {A::assertEquals, nullptr, {}, true},
        {A::assertNotEquals, nullptr, 0, true},
        {A::assertStrictlyEquals, true, 1, false},
        {A::assertNotStrictlyEquals, nullptr, {}, true},
        {A::assertTrue, 2, {}, false},
        {A::assertFalse, 0, {}, true},
        {A::assertNull, {}, 1, true},
    };
    // The loop variable must stay a reference, since the case number in the message is its
    // distance from the start of the array.
    for (const auto& c : cases)
        EXPECT_EQ(c.compare(c.actual, c.expected), c.holds) << "case " << &c - cases;
}

} // namespace
} // namespace quarn
