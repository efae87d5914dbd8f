/*
 * Checks the plain records of the game: messages, ranks, players, stars, nebulas, tasks and
 * insurance. Most of the tests fill a record through its setters with numbers at and beyond the
 * edge of what is known, then read back a constant, a default or nothing. Daily tasks, insurance
 * plans and the current locale are shared between callers, so changes to them outlive the test
 * that makes them.
 */
#include "game/model/core/Chat.h"
#include "game/model/core/Insurance.h"
#include "game/model/core/Mail.h"
#include "game/model/core/NebulaBattleInfo.h"
#include "game/model/core/Star.h"
#include "game/model/core/Task.h"
#include "game/model/core/transaction/battle/Missions.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::IsEmpty;
using testing::IsNan;

TEST(Enumerations, AnUnknownNumberKeepsTheValueOrReadsAsNoName)
{
    const auto mail = make<Mail>();
    mail->setTypeID(9);
    // The type has no name for 9, yet the number itself is kept and can be read back.
    EXPECT_EQ(nameOf(mail->getType()), "");
    EXPECT_EQ(mail->getTypeID(), 9);
    const auto chat = make<Chat>();
    const auto player = make<Player>();
    EXPECT_EQ(chat->getType(), Chat::ZONGHE());
    EXPECT_EQ(player->getLegionDuty(), Player::DUTY_QUNZHONG());

    const auto nebula = make<Nebula>();
    const auto attack = make<NebulaAttack>();
    // Both rounds below run on the same objects, so the values read afterwards depend on the two
    // calls and their order.
    const auto setAll = [&](int mailType, int channel, int duty, int state, int formation) {
        mail->setTypeID(mailType);
        chat->setType(channel);
        player->setLegionDuty(duty);
        nebula->setState(state);
        attack->setBattleType(formation);
    };
    setAll(4, -1, 11, 2, 3);
    setAll(0, 4, 7, 4, 4);
    // P1 is a position and not a formation, so offering it must leave the battle type at QJ.
    attack->setBattleType(NebulaAttack::P1());
    EXPECT_EQ(mail->getType(), Mail::TYPE_APPLY());
    EXPECT_EQ(chat->getType()->getName(), "系统");
    EXPECT_EQ(player->getLegionDuty(), Player::DUTY_FUJUNTUANZHANG());
    EXPECT_EQ(nebula->getState()->getName(), "获得星云权");
    EXPECT_EQ(attack->getBattleType(), NebulaAttack::QJ());

    EXPECT_FALSE(PlayerTimeState::getStateByID(4));
    EXPECT_EQ(make<StarType>(22)->getName(), "");
}

TEST(Rank, HasFiguresOnlyInsideTheTable)
{
    // Rank 27 is the last one with figures. Asking for the rank after MaxInt must give none as
    // well, where simply adding one would overflow.
    const auto top = make<Rank>(26)->getNextRank();
    EXPECT_EQ(top->getJifen(), 34963880);
    EXPECT_EQ(top->getAdd(), 135);
    EXPECT_FALSE(top->getNextRank() || make<Rank>(MaxInt)->getNextRank());
    for (const int level : {-1, 28}) {
        const auto rank = make<Rank>(level);
        EXPECT_EQ(rank->getName(), "");
        EXPECT_THAT(rank->getAdd(), IsNan());
        EXPECT_THAT(rank->getJifen(), IsNan());
    }
}

TEST(Player, TheBagIsFilledByCellAndSearchedInCellOrder)
{
    const auto player = make<Player>();
    EXPECT_FALSE(player->getPartsByID(1000));
    // Each amount equals its cell number, so the amount found later tells which cell it came from.
    // Cells -1 and MaxInt must be ignored, and filling cell 5 makes the bag six cells long.
    for (const int cell : {5, 3, -1, MaxInt})
        player->addParts(cell, 1, ArmyParts::getPartsByID(1000, cell), 70);
    ASSERT_EQ(player->getParts().size(), 6u);
    EXPECT_FALSE(player->getParts()[0].parts);
    EXPECT_EQ(player->getPartsByID(1000)->getAmount(), 3);
    // Storing nothing empties cell 3, so the search goes on to cell 5.
    player->addParts(3, 1, nullptr, 70);
    EXPECT_EQ(player->getPartsByID(1000)->getAmount(), 5);
    player->clearParts();
    EXPECT_THAT(player->getParts(), IsEmpty());
}

TEST(Player, ReputationIsMinusOneUntilStored)
{
    const auto player = make<Player>();
    player->setShengWang(Nation::ZIYOULIANMENG(), 0);
    // A stored 0 is a real reputation and must differ from the -1 that stands for none stored.
    EXPECT_EQ(player->getShengwang(Nation::ZIYOULIANMENG()), 0);
    EXPECT_EQ(player->getShengwang(Nation::BEIFANGDIGUO()), -1);
    EXPECT_EQ(player->getShengwang(nullptr), -1);
}

TEST(Star, HasRuinsOnlyWhenSomethingLiesInThem)
{
    const auto star = make<Star>();
    // The flag does not decide: true with a NaN amount still means no ruins, and false with 1
    // metal means ruins.
    star->setHasRelic(true);
    star->setRelicCrystal(NaN);
    EXPECT_FALSE(star->isHasRelic());
    star->setHasRelic(false);
    star->setRelicMetal(1);
    EXPECT_TRUE(star->isHasRelic());
}

TEST(Nebula, MinesACopyOfAStoredResource)
{
    const auto nebula = make<Nebula>();
    nebula->setAssets(3);
    EXPECT_FALSE(nebula->getAssets());
    nebula->setAssets(1);
    EXPECT_EQ(nebula->getAssets()->getName(), "晶体");
    EXPECT_NE(nebula->getAssets(), Assets::CRYSTAL());
}

TEST(NebulaBattleInfo, TurnsAFightersNumbersIntoConstants)
{
    const auto battle = make<NebulaBattleInfo>(0);
    battle->addLegionB(make<Player>(), 2, 1, 5, 4);
    EXPECT_THAT(battle->getLegionA(), IsEmpty());
    EXPECT_FALSE(battle->getLegionB().at(0).type);
    // The position becomes a constant even though the type beside it was not recognised.
    EXPECT_EQ(battle->getLegionB().at(0).pos, NebulaAttack::P4());
}

TEST(Task, SplitsItsTextIntoFourParts)
{
    EXPECT_EQ(make<Task>(999, 0)->getName(), "[Empty String]");
    const auto locale = make<Locale>();
    // The list alternates keys and texts, and a key joins the task's type and id. Parts that a
    // text lacks read as empty, and a fifth part is dropped.
    locale->addStrings({"Task.0_1", "name|target", "Task.10_2", "a|b|c|d|e"});
    LocaleManager::setLocale(locale);

    const auto partsOf = [](const Task* task) {
        return join({task->getName(), task->getTarget(), task->getDescription(), task->getReward()}, "/");
    };
    EXPECT_EQ(partsOf(make<Task>(1, Task::TYPE_NEW)), "name/target//");
    EXPECT_EQ(partsOf(Task::getChengjiu()[2]), "a/b/c/d");
}

TEST(Task, DailyTasksAreSharedAndAchievementsAreFresh)
{
    Task::getDaily().at(11)->setStateID(Task::STATE_DONE);
    // This changes an object of a list built for this call only, so the next call must show the
    // achievement untouched.
    Task::getChengjiu().at(29)->setStateID(Task::STATE_ALLDONE);
    EXPECT_EQ(Task::getDaily().back()->getStateID(), Task::STATE_DONE);
    EXPECT_EQ(Task::getChengjiu().back()->getStateID(), Task::STATE_NODO);
}

TEST(Insurance, TheFirstPlansLimitGrowsWithTheCommander)
{
    const auto player = make<Player>();
    // The limit is the level times a rate that grows fourfold after levels 15, 25 and 35: 15 *
    // 50,000 = 750,000, but 16 * 200,000 = 3,200,000. At level 1000 it exceeds a 32-bit int, hence
    // the double.
    const std::pair<int, double> cases[] = {{0, 0},           {15, 750'000},    {16, 3'200'000},   {25, 5'000'000},
                                            {26, 20'800'000}, {35, 28'000'000}, {36, 115'200'000}, {1000, 3.2e9}};
    for (const auto& [level, limit] : cases) {
        player->setLevel(level);
        EXPECT_EQ(Insurance::I_0()->getMaximumInsurance(player), limit);
        EXPECT_EQ(Insurance::I_3()->getMaximumInsurance(player), 33'000'000);
    }
}

TEST(Insurance, TwoPoliciesOfOnePlanStayApart)
{
    const auto first = Insurance::createPolicy(2, 41), second = Insurance::createPolicy(2, 42);
    first->setUseTime("2024-01-01 10:00:00");
    // A date of all zeros means not used yet and reads back as an empty string.
    second->setUseTime("0000-00-00 00:00:00");
    EXPECT_EQ(first->getID(), 41);
    EXPECT_EQ(first->getUseTime(), "2024-01-01 10:00:00");
    EXPECT_EQ(second->getUseTime(), "");
    EXPECT_EQ(second->getMoney(), 2000);
    // The shared plan must not pick up the time that was set on a policy made from it.
    EXPECT_EQ(Insurance::I_2()->getUseTime(), "");
    EXPECT_FALSE(Insurance::createPolicy(6, 1) || Insurance::createPolicy(-1, 1));
}

} // namespace
} // namespace quarn
