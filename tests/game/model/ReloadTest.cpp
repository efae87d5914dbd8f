/*
 * Drives login, refresh and the planet commands against scripted answers and checks what becomes
 * of the shared model. A test sets the gateway's answers, calls a proxy and turns the loop, since
 * answers arrive only then; afterwards it compares the log, the arguments sent and the model
 * printed as text. Most tests start with enter(), which leaves a filled model and an empty log,
 * and call listen() after it so that the login's own notifications stay out. The order of words in
 * an expected log is part of what is tested.
 */
#include "Describe.h"
#include "ProxyFixture.h"
#include "framework/Hearing.h"
#include "game/model/core/Assets.h"
#include "game/model/core/Rank.h"
#include "game/model/core/ServerTimer.h"

namespace quarn::test {
namespace {

// The base class is constructed first, so its edition is in place before the member initialisers
// below ask Model for the proxies. The three facilities match the first row of buildArray, the
// second of fleetArray and the first of guardArray.
class Reload : public ProxyFixture {
protected:
    static std::string wallet()
    {
        // The snapshot gives "41 42 43 44 2 31 32": the four currencies in the order of the 'user'
        // record, then total_level, then 'north' and 'free'.
        const Player* p = ProxyUtils::getPlayer();
        return line(p->getMoneyPoint(), p->getSuiPian(), p->getLijin(), p->getDailyTime(), p->getRank()->getLevel(),
                    p->getShengwang(Nation::BEIFANGDIGUO()), p->getShengwang(Nation::ZIYOULIANMENG()));
    }

    static std::string resources()
    {
        return line(Assets::METAL(), Assets::CRYSTAL(), Assets::HH(), Assets::ELECTRICITY());
    }

    static std::string people()
    {
        // Needs a current planet, so it can't be used after logOut(). The two answers name these
        // values differently: 'People' is the remaining population in the snapshot (71) but the
        // whole population in the refresh (172), where 'upgradePoint' carries the remaining one
        // (171).
        const Star* s = Model::starProxy()->getStar();
        return line(s->getRemainPopulation(), s->getPopulation(), s->getPopulationTime(), s->getProtectedTime());
    }

    static std::string costs(const Facility* f) { return line(f->getNeedMetal(), f->getNeedCrystal(), f->getNeedHH()); }

    /// The planet that the snapshot after a command asked for.
    std::string askedPlanet() { return gateway.takeCalls().at(1).args.at(2).text(); }

    void answerSnapshotWith(std::string_view member, std::string_view value)
    {
        // Starts from a fresh snapshot each time, so changes from an earlier call don't add up.
        gateway.answer("DoLogin", snapshot().set(member, json(value)));
    }

    LoginProxy* login = Model::loginProxy();
    StarProxy* stars = Model::starProxy();
    Building* mine = Model::buildingProxy()->getBuildingByID(0);
    Fleet* fighter = Model::fleetProxy()->getFleetByID(1);
    Guard* launcher = Model::guardProxy()->getGuardByID(0);
};

TEST_F(Reload, TheSnapshotFillsTheModel)
{
    listen("com.vorn.quarn.Model.DoLoginProxy.doLoginCompleted");
    // The login is done by hand instead of through enter(), which would throw away the call and
    // the log examined here. The lower-case name shows that the player's final name, Ann, comes
    // from the answer.
    stars->initializeGameID("ann");
    login->doLogin();
    settle();
    // The chat poll follows the completed login although this test never starts the chat itself.
    EXPECT_EQ(takeLog(), "DoLogin doLoginCompleted GetMessage");
    const FakeGateway::Call call = gateway.takeCalls().at(0);
    EXPECT_EQ(call.method, "nebrath.loginService.DoLogin");
    // The third argument is the planet asked for. It is empty because none is known before the
    // first snapshot.
    EXPECT_EQ(Value::list(call.args), json("[0, 'ann', '', 'com.vorngame.nebrathiphone', 2]"));

    EXPECT_EQ(line(login->getServerList().size(), nameOf(login->getCurrentServer()), login->isFirstLogin(),
                   ServerTimer::getInstance()->getStandardTimeString()),
              "2 Sirius y 2024-03-04 05:06:07");
    EXPECT_EQ(resources(), "(0 1100 12 13) (1 2100 22 23) (2 3100 32 33) (3 -5 0 45)");
    EXPECT_EQ(line(Assets::METAL()->getAddAmount(), Assets::CRYSTAL()->getAddAmount(), Assets::HH()->getAddAmount()),
              "14 24 34");

    const Player* p = ProxyUtils::getPlayer();
    EXPECT_EQ(wallet(), "41 42 43 44 2 31 32");
    EXPECT_EQ(line(p->getName(), p->getPicID(), p->getPic(), p->getRankScore(), p->getScore(), p->getLevel(),
                   p->getLevelScore(), p->getLevelNextScore(), p->getLegion(), p->getLegion()->getID()),
              "Ann 3 p3 51 53 54 55 56 (Lions level=3) 7");

    const std::vector<Ref<Star>> slots = stars->getStarList();
    const Star* s = stars->getStar();
    // The current planet is the very object in the list, not a copy. Its slot was sent as 'old' at
    // 4:5:6, and the detailed 'star' record then gives it the name Colony.
    EXPECT_EQ(s, slots.at(2).get());
    // The empty text in the second place becomes an empty slot, and the list reaches at least
    // eight slots although three were sent. The status for 9:9:9 matches no slot and is ignored.
    EXPECT_EQ(line(slots[0], slots[1], slots.at(7)),
              "(1:2:3 name=Home main=y mine=y owner=(commander) pic=1 fleet=y) (0:0:0 empty=y) (0:0:0 empty=y)");
    EXPECT_EQ(line(s), "(4:5:6 name=Colony mine=y owner=(commander) pic=9 type=9 moon=y metal=61 crystal=62 size=160 "
                       "used=20 temp=-40)");
    EXPECT_EQ(line(s->getType()->getMetalAdd(), s->getType()->getCrystalAdd(), s->getType()->getHHAdd(),
                   s->getForceLv(), s->getOfficerLv(), s->getLastRenameTime(), s->getLastExamineTime(),
                   s->getLastMoveTime(), s->getCoverStrongTime(), s->getCoverWeakTime()),
              "1% 2% 3% F O r e j 701 702");
    EXPECT_EQ(people(), "71 72 9000 703");

    // Comes from the row [4, 0, 1100, 20, 30, 40.7, 0, 0, 42]: level 4, three costs, the time cut
    // from 40.7 to 40, and 42 suipian.
    EXPECT_EQ(line(mine, costs(mine), mine->getNeedTime(), mine->getNeedSuipian()), "(0 4) 1100 20 30 40 42");
    EXPECT_EQ(line(fighter, costs(fighter), fighter->getNeedTime(), launcher),
              "(f1 25 16 2 7 8) 10 20 30 40 (g0 9 1 - 5 6)");
    EXPECT_EQ(fighter->getLevel()->getNation(), Nation::ZIYOULIANMENG());
    EXPECT_EQ(line(Model::taskProxy()->getCurrentNewTask(), Model::taskProxy()->getCompletedTask()),
              "(5 0 200) (4 10 100)");
}

TEST_F(Reload, TheRefreshChangesOnlyWhatItCarries)
{
    enter();
    login->getRefresh();
    settle();
    const FakeGateway::Call call = gateway.takeCalls().at(0);
    EXPECT_EQ(line(call.method, Value::list(call.args)), "nebrath.loginService.getRefresh [4,5,6]");
    // Only the stores change. The second and third numbers of each resource, and all of the
    // electricity, keep their values from the snapshot.
    EXPECT_EQ(resources(), "(0 1099 12 13) (1 2101 22 23) (2 3101 32 33) (3 -5 0 45)");
    EXPECT_EQ(wallet(), "141 142 143 144 3 131 132");
    EXPECT_EQ(people(), "171 172 9100 803");
    // The list of moving fleets is replaced as a whole: the refresh names 4:5:6 alone, so 1:2:3
    // loses the mark that the snapshot gave it. Fighter and launcher take new amounts and keep
    // their levels.
    EXPECT_EQ(line(stars->getStarList()[0]->isFleeting(), stars->getStar()->isFleeting(), fighter, launcher),
              "n y (f1 26 16 2 7 8) (g0 10 1 - 5 6)");
    EXPECT_EQ(line(Model::taskProxy()->getCurrentNewTask(), Model::taskProxy()->getCompletedTask()),
              "(5 0 200) (6 1 100)");

    const auto news = [&] {
        return line(login->hasNewMineEvent(), login->hasNewEnemyEvent(), login->hasNewReport(), login->hasNewMail(),
                    login->hasNewNews(), login->hasActive(), login->hasNewDeposit(), login->getMessage(),
                    login->getBossLoc(), login->getApplyCount(), login->getNewsCount(), login->getReport(),
                    ServerTimer::getInstance()->getStandardTimeString());
    };
    // hasNewEvent is one number for two flags: 2 sets the enemy's event and 1 the player's own. In
    // the report, '7:7:7(Rex)' is split into place and name.
    EXPECT_EQ(news(), R"(n y y n y n y ["hi"] 0:7:8 4 5 (9 Raid g t 7:7:7 Rex 4:5:6 Ann n n _) 2025-01-02 03:04:05)");
    gateway.answer("getRefresh", json("{'hasNewEvent': 1, 'hasNewMail': 1, 'hasActive': 1}"));
    login->getRefresh();
    settle();
    // News that a refresh leaves out is reset: the message becomes null, the place 0:0:0 and the
    // counts 0. The clock and the fleet's amount, also left out, stay as they were.
    EXPECT_EQ(news(), "y n n y n y n null 0:0:0 0 0 - 2025-01-02 03:04:05");
    EXPECT_EQ(fighter->getAmount(), 26);
}

TEST_F(Reload, RequirementsAreEvaluatedBeforeEachCompletion)
{
    const auto outcomes = [](const Facility* facility) {
        std::string text;
        for (const AssertResult* result : facility->getResult()->getResult())
            text += concat(result->getAssertTypeID(), result->isSuccess() ? "+ " : "- ");
        return text;
    };
    enter();
    // A cost equal to the store counts as met: 1100 metal against 1100, and 42 suipian against 42.
    // The next building needs 1101 metal and fails, and the tech below needs 43 suipian and fails
    // as well.
    EXPECT_EQ(outcomes(mine), "assets+ assets+ assets+ suipian+ building+ ");
    EXPECT_EQ(outcomes(Model::buildingProxy()->getBuildingByID(1)), "assets- assets+ assets+ suipian+ building+ ");
    EXPECT_FALSE(Model::techProxy()->getTechByID(1)->isMet({AssertType::SUIPIAN}));
    EXPECT_EQ(outcomes(Model::buildingProxy()->getBuildingByID(Building::Building_Maintain)),
              "assets+ assets+ assets+ suipian- building+ building+ ");
    EXPECT_EQ(outcomes(Model::fleetProxy()->getFleetByID(Fleet::Fleet_Deathstar)),
              "assets+ assets+ assets+ electricity- building+ tech- ");
    const auto moon = Model::buildingProxy()
                          ->getBuildingByID(Building::Building_JumpGate)
                          ->getResult()
                          ->getResult({AssertType::HASMOON});
    EXPECT_TRUE(moon.at(0)->isSuccess());
    EXPECT_EQ(moon[0]->getRelatedObject(), stars->getStar());

    std::string atCompletion;
    // Reads the results inside the notification itself. Metal has just fallen to 1099 against a
    // cost of 1100, so a plus in the first place would mean that listeners run before the
    // requirements are evaluated again.
    const Hearing completion(LoginProxy::GETREFRESHCOMPLETED, [&] { atCompletion = outcomes(mine); });
    login->getRefresh();
    settle();
    EXPECT_EQ(atCompletion, "assets- assets+ assets+ suipian+ building+ ");
}

TEST_F(Reload, AnUnusableAnswerFailsWholeAndPostponesTheNextRefresh)
{
    enter();
    // Keeps the chat's polls out of the log during the long waits below.
    Model::chatProxy()->stop();
    listen("com.vorn.quarn.Model.DoLoginProxy.doLoginFailed");
    listen("com.vorn.quarn.Model.DoLoginProxy.getRefreshFailed");
    // Metal is 1 here, so a partly applied answer would show in the store checked at the end.
    const Value poorer = snapshot().set("star", json("{'StarXYZ': '4:5:6', 'Metal': 1}"));
    // Puts the current planet in the ninth place, one beyond the eight slots.
    const Value ninth = json("['', '', '', '', '', '', '', '', {'position': '4:5:6'}]");
    // Uses up 100 seconds of the two minutes until the next refresh. If the failures didn't
    // postpone it, it would come about 20 seconds into the 119 seconds of silence below.
    Loop::advance(100'000);
    for (const Value& answer : {Value("busy"), Value(nullptr), Value(true), Value(poorer).remove("user"),
                                Value(poorer).remove("star"), Value(poorer).set("stars", ninth)}) {
        gateway.answer("DoLogin", answer);
        login->doLogin();
        settle();
        EXPECT_EQ(takeLog(), "DoLogin doLoginFailed");
    }
    gateway.answer("getRefresh", 1);
    Loop::advance(119'000);
    EXPECT_EQ(takeLog(), "");
    Loop::advance(1000);
    EXPECT_EQ(takeLog(), "getRefresh getRefreshFailed");
    EXPECT_EQ(line(Assets::METAL()->getStoreAmount(), ProxyUtils::getCurrentLocation()), "1100 4:5:6");
}

TEST_F(Reload, ChainsWaitOnAfterAFailedReloadAndAreReleasedInOrder)
{
    enter();
    for (const auto name : {StarProxy::SHELLSUCCESS, StarProxy::SHELLFAILED, StarProxy::BUYASSETSSUCCESS,
                            LoginProxy::GETREFRESHCOMPLETED})
        listen(name);
    gateway.answer("protectCity", true);
    gateway.answer("buyCityResource", true);
    gateway.answer("getRefresh", "busy");
    stars->starShell();
    stars->buyAssets(1, 2, 3);
    settle();
    // Both orders were accepted but the refresh after them failed. Neither success nor failure is
    // announced: the chains stay pending until a reload succeeds.
    EXPECT_EQ(takeLog(), "protectCity buyCityResource getRefresh getRefresh");

    Model::chatProxy()->stop();
    gateway.answer("getRefresh", refresh());
    // Two minutes bring the next automatic refresh, and the last 10 ms let its answer arrive. That
    // one refresh releases both chains, in the order in which the orders were given.
    Loop::advance(120'010);
    EXPECT_EQ(takeLog(), "getRefresh getRefreshCompleted shellSuccess buyAssetsSuccess");
}

TEST_F(Reload, ChangingMovingAndGivingUpAPlanetAskForTheRightOne)
{
    enter();
    gateway.answer("moveCity", json("[7, '8', 9]"));
    stars->move();
    settle();
    // Call 0 is the command and call 1 the snapshot after it, whose third argument is the planet.
    // The coordinates were answered as a mix of numbers and text. Reading the calls also empties
    // them, so the next command starts at 0 again.
    EXPECT_EQ(askedPlanet(), "7:8:9");

    gateway.answer("delCity", true);
    stars->deleteStar();
    settle();
    // The deleted planet can't be asked for any more, so the snapshot is requested for the main
    // planet.
    EXPECT_EQ(askedPlanet(), "1:2:3");

    listen("com.vorn.quarn.model.StarProxy.changeStarSuccess");
    // Sends back whichever planet was asked for, as the fixed snapshot would put the commander on
    // 4:5:6 again.
    gateway.answerWith("DoLogin", [](const Value::Items& args) {
        return snapshot().set("star", Value::record({{"StarXYZ", args.at(2)}}));
    });
    // Drops the calls that moving and deleting left in the log.
    takeLog();
    stars->changeStar(stars->getStarList()[0]);
    settle();
    EXPECT_EQ(line(takeLog(), ProxyUtils::getCurrentLocation()), "DoLogin changeStarSuccess GetMessage 1:2:3");
}

TEST_F(Reload, AFailedChangeOfPlanetTurnsBackAndNeverSucceeds)
{
    enter();
    listen(StarProxy::CHANGESTARSUCCESS);
    std::string atFailure;
    const Hearing failure(LoginProxy::DOLOGINFAILED, [&] { atFailure = line(ProxyUtils::getCurrentLocation()); });
    gateway.silence("DoLogin");
    stars->changeStar(stars->getStarList()[0]);
    // Long enough for the unanswered call to be given up.
    Loop::advance(15'000);
    // The former planet is already current again when the failure is announced, so a listener sees
    // no half-finished change.
    EXPECT_EQ(atFailure, "4:5:6");

    gateway.answer("DoLogin", snapshot());
    login->doLogin();
    settle();
    // The later login succeeds, but it must not complete the change that was given up; there is no
    // changeStarSuccess in the log.
    EXPECT_EQ(takeLog(), "DoLogin DoLogin GetMessage");
}

TEST_F(Reload, OnlyItsOwnReloadDecidesAChangeOfPlanet)
{
    enter();
    listen(StarProxy::CHANGESTARSUCCESS);
    listen(LoginProxy::DOLOGINFAILED);
    // Two snapshots are under way at once: the plain login for 4:5:6 succeeds and the one for the
    // change to 1:2:3 fails. The success of the first must not be taken for that of the second.
    gateway.answerWith("DoLogin", [](const Value::Items& args) { return args.at(2) == "4:5:6" ? snapshot() : "busy"; });
    login->doLogin();
    stars->changeStar(stars->getStarList()[0]);
    settle();
    EXPECT_EQ(line(takeLog(), ProxyUtils::getCurrentLocation()), "DoLogin DoLogin doLoginFailed GetMessage 4:5:6");
}

TEST_F(Reload, ARefreshOfAPlanetThatIsNoLongerCurrentIsAskedAgain)
{
    enter();
    listen(LoginProxy::GETREFRESHCOMPLETED);
    gateway.answer("DoLogin", "busy");
    // Uses the first coordinate as the metal, which shows whose answer was applied: 1 for planet
    // 1:2:3 and 4 for 4:5:6.
    gateway.answerWith("getRefresh", [](const Value::Items& xyz) { return refresh().set("Metal", xyz.at(0)); });
    stars->changeStar(stars->getStarList()[0]);
    login->getRefresh();
    settle();
    // The first refresh was asked for 1:2:3, but the failed change has turned back by the time it
    // is answered. That answer is dropped without a notification, and the second request brings
    // metal 4.
    EXPECT_EQ(takeLog(), "DoLogin getRefresh getRefresh getRefreshCompleted");
    EXPECT_EQ(line(ProxyUtils::getCurrentLocation(), Assets::METAL()->getStoreAmount()), "4:5:6 4");
}

TEST_F(Reload, AnswersAfterLogoutRestoreNothingAndRestartNothing)
{
    enter();
    listen(LoginProxy::DOLOGINCOMPLETED);
    listen(LoginProxy::GETREFRESHCOMPLETED);
    gateway.answer("delCity", true);
    gateway.answer("InsertMessage", true);
    gateway.answer("delUserItem", true);
    // Scripted so that a reload of the bag, if one went out, would put parts into the player and
    // show up below.
    gateway.answer("getUserItem", json("[{'bag_id': 7, 'item_flag': 1, 'item_id': 1001, 'item_num': 3}]"));
    Loop::advance(ChatProxy::POST_GAP);
    login->doLogin();
    login->getRefresh();
    Model::chatProxy()->getMessage1();
    stars->deleteStar();
    Model::chatProxy()->insertMessage(Chat::ZONGHE(), "bye");
    stars->deleteParts(7);
    // The loop has not turned since the commands above, so all their answers arrive after the
    // logout. The 300 seconds also cover two refresh intervals.
    logOut();
    Loop::advance(300'000);
    EXPECT_EQ(takeLog(), "DoLogin getRefresh GetMessage delCity InsertMessage delUserItem")
        << "neither the post's poll nor the bag's reload goes out in nobody's name";
    EXPECT_EQ(line(ProxyUtils::getGameID(), ProxyUtils::getCurrentLocation()), "_ -");
    EXPECT_EQ(Model::buildRowProxy()->getQueue(), nullptr);
    EXPECT_EQ(line(ProxyUtils::getPlayer()->getParts()), "[]");

    listen(StarProxy::SHELLFAILED);
    listen(LegionProxy::GETUSERINFOFAILED);
    stars->starShell();
    Model::legionProxy()->getUserInfo();
    // The loop isn't turned before this check, so the failures are announced within the calls
    // themselves, and neither order reaches the gateway.
    EXPECT_EQ(takeLog(), "shellFailed getUserInfoFailed") << "an order without a planet or a commander must not go out";
}

TEST_F(Reload, CountdownsThatEndAskForOneSnapshot)
{
    answerSnapshotWith("NowFleeting", R"([
        {'BuildingType': 2, 'BuildingId': '0', 'BuildingSeq': 1, 'BuildableTime': 2, 'BuildingLevel': 7},
        {'BuildingType': 0, 'BuildingId': 3, 'BuildingSeq': 2, 'BuildableTime': 2},
        {'BuildingType': 2, 'BuildingId': '', 'BuildableTime': 2}, {'BuildingType': 2, 'BuildableTime': 2},
        {'BuildingType': 3, 'BuildingId': 1, 'BuildableTime': 0}, {'BuildingType': 4, 'BuildingId': 1, 'BuildableTime': 2},
        {'BuildingType': 1, 'BuildingId': 99, 'BuildableTime': 2}])");
    enter();
    const BuildRowProxy* rows = Model::buildRowProxy();
    // Two of the seven entries are kept. Among the others are an empty id, a missing one, a time
    // of 0 and the id 99; such entries are skipped and don't spoil the rest.
    ASSERT_EQ(rows->getQueue()->getList().size(), 2);
    // BuildableTime is in seconds and the remaining time in milliseconds, so 2 becomes 2000. The
    // id '0' sent as text still finds building 0.
    EXPECT_EQ(line(rows->getBuildTransaction(mine)->getLv(), rows->getBuildTransaction(mine)->getRemainTime(),
                   rows->isTeching(Model::techProxy()->getTechByID(1))),
              "7 2000 n");

    gateway.answer("DoLogin",
                   snapshot().remove("NowFleeting").set("star", json("{'StarXYZ': '4:5:6', 'FakeTime': 3}")));
    // Covers two beats of 1050 ms, in which both 2-second countdowns end. They share one snapshot
    // instead of asking for one each.
    Loop::advance(2200);
    EXPECT_EQ(takeLog(), "DoLogin GetMessage");
    EXPECT_EQ(rows->getQueue(), nullptr);

    // Its population time of 9000 seconds keeps the countdown from ending again within the wait,
    // so the 3-second one just loaded accounts for the single login expected.
    gateway.answer("DoLogin", snapshot());
    Loop::advance(10'000);
    EXPECT_EQ(takeLog(), "DoLogin GetMessage") << "the population's countdown";
}

} // namespace
} // namespace quarn::test
