/*
 * Lists as data what the proxy calls send, accept and report. A row holds the call, the remote
 * method and its arguments, answers to refuse, an answer to accept, the resulting event, the order
 * of calls around that event, the described body and, for some, a function that describes the
 * state left behind, whose text follows the " / ". Nine functions return the rows of one area
 * each, and operations() joins them. The calls are lambdas that run later, in a session where the
 * commander is Ann and the current planet lies at 4:5:6. Some rows build on what a row above them
 * left, so their order matters.
 */
#include "Operations.h"

#include "Describe.h"
#include "ProxyFixture.h"
#include "game/model/core/ArmyParts.h"

namespace quarn::test {

namespace {

// What each result test refuses.
const char* const NotTrue = "['no', false, 1, null, {'a': 1}]";
// Weaker than NotTrue: a number or null still counts as success, as when createLeague answers 8 or
// destroyBuild answers null.
const char* const TextOrFalse = "['no', false]";
// For calls whose answer is itself the result, such as the text 'gold' from getDeposit. A bare
// true is refused there as well.
const char* const NotText = "[true, false, 1, null]";
// A record is refused too, so an answer that wraps its list in a record does not pass.
const char* const NotList = "['no', true, 1, null, {'a': 1}]";
// The empty list is among the refused answers, so it cannot stand in for an empty record.
const char* const NotRecord = "['no', true, 1, null, []]";
// Lists and records both pass: getAllCity answers with a record whose keys merely hold the cities.
const char* const NotCollection = "['no', true, 1, null]";
// null is left out on purpose of the table: a page call may take it as a page without entries.
// Lists and records pass as well.
const char* const NotPage = "['no', true, 1]";
// Stricter than NotPage by one case: a record with a page number but no entries is refused, while
// null still gives "1 pages []".
const char* const NotListPage = "['no', true, 1, {'page': 0}]";
// No refused answer is tried. This suits calls that take whatever comes, and further rows for a
// method whose refusals another row already covers.
const char* const Nothing = "[]";

// "!" marks the place of the row's own event among the calls. Here DoLogin goes out before the
// event and GetMessage after it.
const char* const Full = "DoLogin ! GetMessage";
// The event comes after the getRefresh call.
const char* const Refresh = "getRefresh !";
// The bag is fetched again before the event, without a getRefresh.
const char* const Bag = "getUserItem !";
// The event comes first and getRefresh follows, so a listener cannot count on refreshed data yet.
const char* const UnawaitedRefresh = "! getRefresh";

// These hold the accessor functions and not the proxies. login() therefore asks for the proxy when
// a row runs, and nothing is looked up while the tables are built.
const auto login = Model::loginProxy;
const auto stars = Model::starProxy;
const auto rows = Model::buildRowProxy;
const auto battle = Model::battleProxy;
const auto legions = Model::legionProxy;
const auto friends = Model::friendProxy;
const auto tasks = Model::taskProxy;

// The building with id 0, at level 4 in this session. The rows read its level and id from the
// arguments: getList sends 4 and 0, while build sends the next level, 5.
Building* mine()
{
    return Model::buildingProxy()->getBuildingByID(0);
}

// The technology with id 1, at level 6, so getList sends 6 and a new order sends 7.
Tech* armor()
{
    return Model::techProxy()->getTechByID(1);
}

// The ship with id 1, described as "(f1 25 16 2 7 8)". Its level goes into the upgrade call as the
// last argument, 2.
Fleet* fighter()
{
    return Model::fleetProxy()->getFleetByID(1);
}

// The defence with id 0. Its remote calls share their methods with the ships and differ by the
// word 'guard' in place of 'fleet'.
Guard* launcher()
{
    return Model::guardProxy()->getGuardByID(0);
}

/// The queue holds a building, a technology, ships and defences, in this order.
ConstructionTransaction* queued(std::size_t index)
{
    // at() throws for an index past the end, so a queue with fewer entries fails in the row
    // itself. The entries 0, 1 and 3 have the queue ids 81, 82 and 84, which turn up in the
    // arguments.
    return as<ConstructionTransaction>(rows()->getQueue()->getList().at(index));
}

// Part 1001 with an amount of 3. The rows that combine, split or sell parts pass their own amount,
// so there just the id 1001 reaches the arguments and the 3 does not.
Ref<ArmyParts> part()
{
    return ArmyParts::getPartsByID(1001, 3);
}

// The calls about another player identify him by name, so nothing but the name is set.
Ref<Player> rex()
{
    return make<Player>(Value(), "Rex");
}

// The id 8 differs from the commander's own legion 7, so an argument list shows which of the two
// was sent.
Ref<Legion> wolves()
{
    return make<Legion>(8, "Wolves");
}

// Reads the legion that the proxy holds once a call is over: "(Wolves)" after an application, "-"
// when it was withdrawn.
std::string keptLegion()
{
    return line(legions()->getLegion());
}

Ref<Medal> medal(int id, double amount)
{
    // The amount is set on a clone, so the medal that getMedalByID gives out keeps its own and
    // later rows are not affected.
    const Ref<Medal> copy = Medal::getMedalByID(id)->clone();
    copy->setAmount(amount);
    return copy;
}

// The type travels with the id: deleting mail(12, 1) and mail(40, 9) sends '12,1|40,9'. Mails that
// are about to be sent get the id 0.
Ref<Mail> mail(int id, int type)
{
    const Ref<Mail> record = make<Mail>(id, "Hi");
    record->setTypeID(type);
    record->setToUser("Rex");
    record->setContent("text");
    return record;
}

// A report as a list would have given it, before its detail is fetched. The letter chooses both
// the remote method and the way the detail is read: "x" goes to positionService, "t" is read as a
// probe and "a" as a battle. The places and users set here survive the fetch in most kinds, so
// they differ from the 'A' and 'B' of the answers.
Ref<BattleReport> report(const char* letter, int id = 5)
{
    const Ref<BattleReport> header = make<BattleReport>(id, "Head");
    header->setTypeID(letter);
    header->setFromLoc("7:7:7");
    header->setFromUser("Rex");
    header->setToLoc("0:2:1");
    header->setToUser("Ann");
    header->setRead(true);
    // These two texts are what getBattleLost sends, as 'before' and 'after'.
    header->setPlayerBeginStr("before");
    header->setPlayerEndStr("after");
    return header;
}

Ref<Nebula> nebula()
{
    const Ref<Nebula> record = make<Nebula>();
    // The proxy identifies a nebula to the server by this place, sent as '0:2:1'.
    record->setLocation(Location(0, 2, 1));
    return record;
}

/// 20 ships of type 3 and 5 of type 9, bound for 7:8:9; `setUp` adds what the kind needs.
template<class Kind>
Ref<Kind> mission(std::function<void(Kind&)> setUp = {})
{
    const Ref<Kind> record = make<Kind>();
    record->setStartLoc(Location(4, 5, 6));
    record->setEndLoc(Location(7, 8, 9));
    // Calling a mission back sends this id and the player, [77, 'Ann'], and none of the places or
    // ships.
    record->setEventID(77);
    // Type 9 is added before type 3, but the expected text is '1,3,20|1,9,5'. The order sent must
    // therefore come from the ids and not from the order of adding.
    for (const auto& [id, amount] : {std::pair{9, 5}, {3, 20}}) {
        const auto units = make<SimpleArmy>(Fleet::getFleetByID(id));
        units->setAmount(amount);
        record->add(units);
    }
    // Calling an empty std::function throws, and the rows that call a fleet back pass none.
    if (setUp)
        setUp(*record);
    return record;
}

// clang-format off

std::vector<Operation> accountOperations()
{
    // In this table the "^" stands before event names written out in full. These ones have no
    // proxy prefix at all.
    const std::string bare = "^";
    // The prefix runs into the name without a dot, as in "DoLoginProxycheckPlayerSuccess". The two
    // rank rows do have the dot and add it themselves, so it must not move into this constant.
    const std::string glued = "^com.vorn.quarn.Model.DoLoginProxy";
    // Reads the remembered account names after the call. Logging in with true as the last argument
    // leaves the list empty, while false adds the name with a count of 1.
    const auto accounts = [] { return line(login()->getLoginAccount()); };
    // The registration row expects "(bob 1)" from the login row above it, so these rows share one
    // store and must keep their order. Ids and flags may come as text: '2' becomes 2 and '0'
    // becomes n. Pages count from 1 here and from 0 on the server, so page 1 is sent as 0 and an
    // answered 'page' of 2 reads "3 pages". The entries of a page may stand under '[]' or under
    // number keys such as '0'. checkPlayer gives the name, or n for the answer 'new'.
    return {
        {[] { login()->setLoginServer({.id = 2}); login()->getServer(); }, "loginService.getServer_new", "[]", NotList,
         "[{'id': 1, 'name': 'A', 'url': 'u', 'isRecommend': true}, null, {'id': '2', 'name': 'B', 'isRecommend': '0'}]",
         bare + "getServerCompleted", "!", "[(1 A u y n) (2 B _ n y)]"},
        {[] { login()->login("uid", "secret", true); }, "loginService.userLogin_ios_new", "['uid', 'secret', 2]",
         "['用户不存在！']", "{'userid': 12}", bare + "loginSuccess", "!", "(12 uid) / []", accounts},
        {[] { login()->login("bob", "secret", false); }, "loginService.userLogin_new", "['bob', 'secret', 2]",
         "['用户不存在！']", "{'userid': 'x'}", bare + "loginSuccess", "!", "(x bob) / [(bob 1)]", accounts},
        {[] { login()->registerAccount("cy", "secret"); }, "loginService.userReg", "['cy', 'secret', '']", "[false]", "13",
         bare + "registerSuccess", "!", "(13 cy) / [(bob 1) (cy 1)]", accounts},
        {[] { login()->checkPlayer("12"); }, "loginService.user", "['12']", NotText, "'Ann'",
         glued + "checkPlayerSuccess", "!", "Ann"},
        {[] { login()->checkPlayer("12"); }, "loginService.user", "['12']", "['']", "'new'",
         glued + "checkPlayerSuccess", "!", "n"},
        {[] { login()->registerPlayer("Zed", "p1", "12"); }, "loginService.register", "['Zed', 'p1', '12', '32']", NotTrue,
         "true", glued + "registerPlayerSuccess", "!", "Zed"},
        {[] { login()->getLibaoInfo(); }, "loginService.getDailyRewardInfo", "['Ann']", "['no', null, {'rewarddetail': ''}]",
         "{'rewarddetail': [{'id': 1, 'status': 10, 'name': 'Gift', 'icon': 3}]}", glued + "getLibaoInfoCompleted", "!",
         "[(1 10 Gift 3)]"},
        {[] { login()->getLibao(4); }, "loginService.getDailyReward", "['Ann', 4]", Nothing, "'ok'",
         glued + "getLibaoSuccess", "!", R"("ok")"},
        {[] { login()->getRank(2, 1); }, "loginService.getRank", "['Ann', 2, 0]", NotPage,
         "{'page': 2, '[]': [{'league': '', 'name': 'Rex', 'ico': 'p', 'rank': '1', 'score': 99,"
         "                    'honour': {'showtype': 1, '[]': [[1], [0], ['1']]}}]}",
         glued + ".getRankCompleted", "!", "3 pages [(1 Rex p -- 99 yyyyyyyyyyyyyyyy.y............)]"},
        {[] { login()->getRank(3, 2, "Rex"); }, "loginService.searchRank", "['Ann', 'Rex', 3, 1]", NotPage,
         "{'page': 0, '0': {'league': 'L', 'name': 'Wolves', 'rank': 2}}", glued + ".getRankCompleted", "!",
         "1 pages [(2 Wolves _ L 0 _)]"},
    };
}

std::vector<Operation> constructionOperations()
{
    // The values differ from one another, so a swapped field shows up in "(5 1 2 3 4 6 x)". The
    // unnamed extra entry 'other' comes last.
    const char* const levels = "[{'level': 5, 'wood': 1, 'iron': 2, 'food': 3, 'gold': 4, 'time': 6, 'other': 'x'}]";
    // Numbered in the order in which the record is described, so a correct reading gives 1 to 10
    // in sequence and a mix-up breaks it.
    const char* const figures = "{'capa': 1, 'consume': 2, 'wood': 3, 'iron': 4, 'food': 5, 'life': 6, 'shield': 7,"
                                " 'speed': 8, 'time': 9, 'weapon': 10}";
    // Orders for buildings and technologies send the next level, while ships and defences send an
    // amount, such as 25 for queued(2). Cancelling also differs: a building or technology goes by
    // its own id, 0 or 1, but a defence goes by its queue id 84 together with the word 'guard'.
    // speedUp sends the queue id for both kinds it is tried with. Its argument 5 turns into the
    // prop 3005, whereas 8 goes out as 0. The first four getInfo calls fire their event without
    // any further call around it.
    return {
        {[] { Model::buildingProxy()->getInfo(mine()); }, "buildService.getList", "['Ann', 4, 0, '4:5:6']", NotList, levels,
         "BuildingProxy.getInfoCompleted", "!", "(0 4) / [(5 1 2 3 4 6 x)]", [] { return line(mine()->getInfo()); }},
        {[] { Model::techProxy()->getInfo(armor()); }, "techService.getList", "['Ann', 6, 1, '4:5:6']", NotList, levels,
         "TechProxy.getInfoCompleted", "!", "(1 6) / [(5 1 2 3 4 6 x)]", [] { return line(armor()->getInfo()); }},
        {[] { Model::buildingProxy()->doDestroyBuild(mine()); }, "buildService.destroyBuild", "[4, 5, 6, 0]", TextOrFalse,
         "null", "BuildingProxy.destroySuccess", Full},
        {[] { Model::armyProxy(fighter())->getInfo(fighter()); }, "fleetService.getList", "['4:5:6', 'Ann', 'fleet', 1]",
         NotRecord, figures, "FleetProxy.getInfoCompleted", "!", "(f1 25 16 2 7 8) / (1 2 3 4 5 6 7 8 9 10)",
         [] { return line(fighter()->getInfo()); }},
        {[] { Model::armyProxy(launcher())->getInfo(launcher()); }, "fleetService.getList", "['4:5:6', 'Ann', 'guard', 0]",
         NotRecord, figures, "GuardProxy.getInfoCompleted", "!", "(g0 9 1 - 5 6)"},
        {[] { Model::fleetProxy()->upgrade(fighter(), fighter()->getLevel()); }, "propService.updateFleet",
         "['Ann', 1, 'fleet', 2]", NotTrue, "true", "FleetProxy.upgradeSuccess", Full},
        {[] { Model::guardProxy()->upgrade(launcher(), launcher()->getLevel()); }, "propService.updateFleet",
         "['Ann', 0, 'guard', 0]", NotTrue, "true", "GuardProxy.upgradeSuccess", Full},
        {[] { Model::fleetProxy()->qianghua(fighter(), 0, true); }, "propService.strengthFleet",
         "['Ann', 1, 'fleet', 0, true]", NotTrue, "true", "FleetProxy.qianghuaSuccess", Full},
        {[] { Model::guardProxy()->qianghua(launcher(), 1, false); }, "propService.strengthFleet",
         "['Ann', 0, 'guard', 1, false]", NotTrue, "true", "GuardProxy.qianghuaSuccess", Full},

        {[] { rows()->doRow(make<BuildTransaction>(mine())); }, "buildService.build", "[4, 5, 6, 5, 0]", NotTrue, "true",
         "BuildRowProxy.rowSuccess", Full},
        {[] { rows()->doRow(make<TechTransaction>(armor())); }, "techService.tech", "['Ann', 4, 5, 6, 7, 1]", NotTrue, "true",
         "BuildRowProxy.rowSuccess", Full},
        {[] { rows()->doRow(queued(2)); }, "fleetService.row", "['fleet', 1, 25, 4, 5, 6]", NotTrue, "true",
         "BuildRowProxy.rowSuccess", Full},
        {[] { rows()->doRow(queued(3)); }, "fleetService.row", "['guard', 0, 2, 4, 5, 6]", NotTrue, "true",
         "BuildRowProxy.rowSuccess", Full},
        {[] { rows()->doCancelRow(queued(0)); }, "buildService.cancelBuild", "[4, 5, 6, 'Ann', 0]", NotTrue, "true",
         "BuildRowProxy.cancelSuccess", Full},
        {[] { rows()->doCancelRow(queued(1)); }, "techService.cancelTech", "[4, 5, 6, 'Ann', 1]", NotTrue, "true",
         "BuildRowProxy.cancelSuccess", Full},
        {[] { rows()->doCancelRow(queued(3)); }, "fleetService.cancel_fleet", "[4, 5, 6, 'Ann', 84, 'guard']", NotTrue,
         "true", "BuildRowProxy.cancelSuccess", Full},
        {[] { rows()->speedUp(queued(0), 5); }, "propService.useProp", "['Ann', 3005, 'build', 81, 4, 5, 6]", NotTrue, "true",
         "BuildRowProxy.speedUpSuccess", Full},
        {[] { rows()->speedUp(queued(1), 8); }, "propService.useProp", "['Ann', 0, 'tech', 82, 4, 5, 6]", NotTrue, "true",
         "BuildRowProxy.speedUpSuccess", Full},
    };
}

std::vector<Operation> planetOperations()
{
    const char* const here = "['Ann', '4:5:6']";
    // One planet for three differently read answers. The star map shows it with the flags friend
    // and npc, the space map with size and temperature instead, and the saved places without its
    // picture. The userid shows up in none of them.
    const std::string rexRow = "{'position': '7:8:2', 'StarName': 'NPC', 'Username': 'Rex', 'userid': 3, 'level': 2, 'pic': 4,"
                               " 'isFriend': 1, 'HasMoon': '1', 'HasRelic': 1, 'RelicMetal': 10, 'RelicCrystal': 20,"
                               " 'league_name': 'L', 'size': 90, 'temp': 15}";
    // The parts that the three readings of that planet have in common.
    const std::string owner = "owner=(Rex band=2) legion=(L)";
    const std::string ruins = "moon=y metal=10 crystal=20";
    // A star map is brought to the places 1 to 8 in order: gaps are filled with empty entries, and
    // the places 0 and 9 are dropped. The space map also places entries by position, hence the "-"
    // ahead of 7:8:2, and leaves out the absurdly high one. Amounts are sent as plain digits, so
    // 5e9 becomes 5000000000 and -0.0 becomes 0. addPopulation(7) sends 8007, which is 8000 plus
    // the argument. A move must be answered with three usable numbers: two of them, letters or 0,
    // 0, 0 are refused.
    return {
        {[] { stars()->doStarMap(7, 8); }, "starMapService.getMap", "[4, 5, 6, 7, 8, 'Ann']", NotList,
         "[{'position': '7:8:8', 'StarName': 'M', 'Username': 'Ann', 'isFriend': 1}, " + rexRow
             + ", {'position': '7:8:9'}, {'position': '7:8:0'}]",
         "StarProxy.getStarCompleted", "!",
         "[(7:8:1 empty=y) (7:8:2 name=NPC friend=y npc=y " + owner + " pic=4 type=4 " + ruins + ") (7:8:3 empty=y)"
         " (7:8:4 empty=y) (7:8:5 empty=y) (7:8:6 empty=y) (7:8:7 empty=y) (7:8:8 name=M mine=y owner=(commander) type=0)]"},
        {[] { stars()->doSpaceMap(7, 8); }, "starMapService.getSpaceMap", "[4, 5, 6, 7, 8, 'Ann']", "['no', null, [1]]",
         "{'ifDeposite': 1, '[]': [[" + rexRow + ", {'position': '7:8:2000000000'}]]}", "StarProxy.getSpaceCompleted", "!",
         "(y [- (7:8:2 name=NPC " + owner + " pic=4 type=4 " + ruins + " size=90 temp=15)])"},
        {[] { stars()->getPos(2); }, "starMapService.getMyMap", "['Ann', 1]", NotPage,
         "{'page': '1', '[]': [" + rexRow + ", {'position': '1:1:1', 'Username': ''}]}", "StarProxy.getPosSuccess", "!",
         "2 pages [(7:8:2 name=NPC friend=y " + owner + " " + ruins + ") (1:1:1 empty=y)]"},
        {[] { stars()->addPos(Location(7, 8, 9)); }, "starMapService.addMyMap", "[7, 8, 9, 'Ann']", NotTrue, "true",
         "StarProxy.addPosSuccess", "!", "y"},
        {[] { stars()->deletePos(Location(7, 8, 9)); }, "starMapService.delMyMap", "['7:8:9', 'Ann']", NotTrue, "true",
         "StarProxy.deletePosSuccess", "!", "y"},
        {[] { stars()->getStarDetail(); }, "loginService.getAllCity", "['Ann']", NotCollection,
         "{'a': {'name': 'H', 'position': '1:2:3', 'size': 9, 'usedsize': 8, 'pic': 7, 'wood': 1, 'wood_out': 2, 'wood_capa': 3,"
         " 'iron': 4, 'iron_out': 5, 'iron_capa': 6, 'food': 7, 'food_out': 8, 'food_capa': 9, 'remained_population': 10,"
         " 'population': 11}}", "StarProxy.getDetailCompleted", "!",
         "[(1:2:3 name=H type=7 size=9 used=8 detail=((0 1 2 3) (1 4 5 6) (2 7 8 9) (3 10 0 11)))]"},
        {[] { stars()->changeStarName("New"); }, "loginService.rename", "['Ann', '4:5:6', 'New']", NotTrue, "true",
         "StarProxy.changeNameSuccess", "!",
         "(4:5:6 name=New mine=y owner=(commander) pic=9 type=9 moon=y metal=61 crystal=62 size=160 used=20 temp=-40)"},
        {[] { stars()->deleteStar(); }, "loginService.delCity", here, NotTrue, "true", "StarProxy.deleteSuccess", Full,
         "(1:2:3 name=Home main=y mine=y owner=(commander) pic=1 fleet=y)"},
        {[] { stars()->move(Location(7, 8, 9)); }, "loginService.moveCity", "['Ann', '4:5:6', '7:8:9']", NotList, "[7, 8, 9]",
         "StarProxy.moveSuccess", Full},
        {[] { stars()->move(); }, "loginService.moveCity", "['Ann', '4:5:6', '']", "[[7, 8], ['a', 'b', 'c'], [0, 0, 0]]",
         "[7, 8, 9]",
         "StarProxy.moveSuccess", Full},
        {[] { stars()->changeSize(); }, "loginService.largeCity", here, NotTrue, "true", "StarProxy.changeSizeSuccess", Full},
        {[] { stars()->changeType(); }, "loginService.changeCityType", here, NotTrue, "true", "StarProxy.changeTypeSuccess", Full},
        {[] { stars()->changePic("p8"); }, "loginService.changePic", "['Ann', 'p8']", NotTrue, "true",
         "StarProxy.changePicSuccess", Refresh, "- / p8", [] { return ProxyUtils::getPlayer()->getPic(); }},
        {[] { stars()->cover(1); }, "loginService.fakeUser", "['Ann', 1]", NotTrue, "true", "StarProxy.coverSuccess", Full},
        {[] { stars()->buyAssets(5e9, 0, 2); }, "loginService.buyCityResource", "['Ann', '4:5:6', '5000000000|0|2']", NotTrue,
         "true", "StarProxy.buyAssetsSuccess", Refresh},
        {[] { stars()->changeAssets(1000, -0.0, -500); }, "loginService.balanceCityResource", "['Ann', '4:5:6', '1000|0|-500']",
         NotTrue, "true", "StarProxy.changeAssetsSuccess", Refresh},
        {[] { stars()->getStarShellTime(); }, "loginService.getCityProtectTime", here, "[true, null, []]", "'60'",
         "StarProxy.getShellTimeSuccess", "!", "60"},
        {[] { stars()->getStarShellTime(); }, "loginService.getCityProtectTime", here, Nothing, "61",
         "StarProxy.getShellTimeSuccess", "!", "61"},
        {[] { stars()->starShell(); }, "loginService.protectCity", here, NotTrue, "true", "StarProxy.shellSuccess", Refresh},
        {[] { stars()->buyMoon(stars()->getStarList()[0]); }, "loginService.getMoon", "['Ann', '1:2:3']", NotTrue, "true",
         "StarProxy.buyMoonSuccess", Full},
        {[] { stars()->addPopulation(7); }, "loginService.buyPoint", "['Ann', '4:5:6', 8007]", NotTrue, "true",
         "StarProxy.addPopulationSuccess", Refresh},
        {[] { stars()->treasure(); }, "starMapService.getDeposit", here, NotText, "'gold'", "StarProxy.treasureSuccess",
         Refresh, "gold"},
        {[] { stars()->getVIP(); }, "loginService.getUserPay", "['Ann']", NotRecord, "{'level': '2', 'pay': 30.5, 'time': 't'}",
         "StarProxy.getVipSuccess", "!", "(2 30 t)"},
    };
}

std::vector<Operation> goodsOperations()
{
    // Shared by both trade answers. The entry without an id is dropped, and the text id '4' stays
    // text, which is why it is described with quotes.
    const std::string deal = "'deal': [{'id': '4', 'name': 'N', 'num': 2, 'unit': 5, 'price': '10+1'}, {'name': 'no id'}]";
    // A bag cell is described with "-" for its part when item_id is 0, and also when item_flag is
    // 0 although an item_id is given. A trade's id is sent in the type it was made with, '4' or 4.
    // addExchange serves both kinds of sale, with 0 in place of the part's id for sellSuiPian. Of
    // the three policies the one with type 6 is dropped, and the time made of zeros reads as "_".
    // A description that ends in "..." spells out just its beginning.
    return {
        {[] { stars()->getParts(); }, "propService.getUserItem", "['Ann']", NotList,
         "[{'bag_id': 7, 'item_flag': 1, 'item_id': '1001', 'item_num': 3}, {'bag_id': 8, 'item_flag': 1, 'item_id': 0,"
         " 'item_num': 3}, {'bag_id': 9, 'item_flag': 0, 'item_id': 77}]", "StarProxy.getPartsCompleted", "!",
         "- / [(7 1 (1001 3)) (8 1 -) (9 0 -)]", [] { return line(ProxyUtils::getPlayer()->getParts()); }},
        {[] { stars()->buyPartsCell(9); }, "propService.addItemBag", "['Ann', 9]", NotTrue, "true",
         "StarProxy.buyPartsCellSuccess", "getRefresh getUserItem !"},
        {[] { stars()->deleteParts(7); }, "propService.delUserItem", "['Ann', 7]", NotTrue, "true",
         "StarProxy.deletePartsSuccess", Bag},
        {[] { stars()->compositeParts(part(), true, 2); }, "propService.updateItem", "['Ann', 1001, true, 2]", Nothing, "false",
         "StarProxy.compositeSuccess", Bag, "false"},
        {[] { stars()->depositeParts(part(), false, 2); }, "propService.decomposeItem", "['Ann', 1001, false, 2]", Nothing,
         "'ok'", "StarProxy.depositeSuccess", Bag, R"("ok")"},
        {[] { stars()->getTradeInfo(); }, "propService.getChipExchange", "['Ann']", NotRecord, "{'aPrice': '2.5', " + deal + "}",
         "StarProxy.getTradeInfoCompleted", "!", R"((2.5 [("4" N 2 5 10+1)]))"},
        {[] { stars()->getBuyparts("q", 3, 2); }, "propService.getItemExchange", "['Ann', 'q', 3, 1]", NotPage,
         "{'page': 4, " + deal + "}", "StarProxy.getBuyPartsCompleted", "!", R"(5 pages [("4" N 2 5 10+1)])"},
        {[] { stars()->getBuyparts(); }, "propService.getItemExchange", "['Ann', '', 1, 0]", Nothing, "null",
         "StarProxy.getBuyPartsCompleted", "!", "1 pages []"},
        {[] { stars()->cancelSelling(make<Trade>("4")); }, "propService.cancelExchange", "['Ann', '4']", NotTrue, "true",
         "StarProxy.cancelSellingSuccess", Refresh},
        {[] { stars()->buyParts(make<Trade>(4)); }, "propService.buyItemExchange", "['Ann', 4]", NotTrue, "true",
         "StarProxy.buyPartsSuccess", Refresh},
        {[] { stars()->buySuiPian(2, 30); }, "propService.buyClipExchange", "['Ann', 2, 30]", NotTrue, "true",
         "StarProxy.buySuipianSuccess", Refresh},
        {[] { stars()->sellSuiPian(2, 30); }, "propService.addExchange", "['Ann', 0, 2, 30]", NotTrue, "true",
         "StarProxy.sellSuipianSuccess", Refresh},
        {[] { stars()->sellParts(part(), 2, 30); }, "propService.addExchange", "['Ann', 1001, 2, 30]", NotTrue, "true",
         "StarProxy.sellPartsSuccess", "!", "y"},
        {[] { stars()->getShengWangValue(); }, "positionService.getHonourRate", "['Ann']", NotRecord,
         "{'honour_rate': '5%', 'position_rate': 6, 'exchange': '7'}", "StarProxy.getSwValueCompleted", "!", "(5% 6 7)"},
        {[] { stars()->changeShengwang(Nation::ZIYOULIANMENG(), 9); }, "positionService.exchangeHonour", "['Ann', 2, 9]",
         NotTrue, "true", "StarProxy.changeSwSuccess", UnawaitedRefresh, "y"},
        {[] { stars()->buyNationParts(part(), Nation::BEIFANGDIGUO()); }, "positionService.buyHonourItem", "['Ann', 1001, 3, 1]",
         NotTrue, "true", "StarProxy.buyNationPartsSuccess", UnawaitedRefresh, "y"},
        {[] { stars()->addInsuranceAssets(); }, "insuranceService.addResource", "['Ann', '4:5:6']", NotTrue, "true",
         "StarProxy.addInsuranceAssetsCompleted", "! DoLogin GetMessage", "[(1:2:3 name=Home ..."},
        {[] { stars()->getInsurance(); }, "insuranceService.getInsurance", "['Ann']", NotList,
         "[{'id': 1, 'type': 2, 'start': 's', 'end': 'e', 'time': '0000-00-00 00:00:00'}, {'id': 2, 'type': 6},"
         " {'id': 3, 'type': '2', 'time': 't'}]", "StarProxy.getInsuranceCompleted", "!", "[(1 2 s e _) (3 2 _ _ t)]"},
        {[] { stars()->buyInsurance(Insurance::I_3()); }, "insuranceService.buyInsurance", "['Ann', 3]", NotTrue, "true",
         "StarProxy.buyInsuranceSuccess", UnawaitedRefresh, "y"},
        {[] { stars()->cancelInsurance(Insurance::createPolicy(3, 44)); }, "insuranceService.sellInsurance", "['Ann', 44]",
         NotTrue, "true", "StarProxy.cancelInsuranceSuccess", UnawaitedRefresh, "y"},
        {[] { stars()->claims(Insurance::createPolicy(3, 44), report("g")); }, "insuranceService.claimInsurance",
         "['Ann', 5, 44]", NotTrue, "true", "StarProxy.claimsSuccess", Full, "y"},
    };
}

std::vector<Operation> missionOperations()
{
    // The part that all sent missions share: the ships from mission(), then the name of the
    // current planet and both places, number by number. A row adds the letter and the remaining
    // arguments.
    const auto sending = [](const char* letter, const char* rest) {
        return concat("['Ann', '1,3,20|1,9,5', '", letter, "', 'Colony', 4, 5, 6, 7, 8, 9, ", rest, ']');
    };
    // Different amounts show where each lands: 0.5, then after two zeros 11, 12 and 13.
    // setReduceTime(true) is the true near the end, behind the four empty texts.
    const auto load = [](Transport& t) {
        t.setSpeedPercent(0.5); t.setMetal(11); t.setCrystal(12); t.setHH(13); t.setReduceTime(true);
    };
    // setBuyXunzhang gives the true at the start of the remaining arguments, and the 4 from
    // setTimes is the very last one.
    const auto sweep = [](HaidaoAttack& t) { t.setSpeedPercent(1); t.setBuyXunzhang(true); t.setTimes(4); };
    // The rand id 33 takes the place that holds -1 in the two other xNewfleet rows.
    const auto joinIn = [](HaidaoUniteAttack& t) { t.setSpeedPercent(1); t.setBuyXunzhang(true); t.setRandID(33); };
    // positionFleet takes a shorter list that ends with these two, battle type before position: 3,
    // 4.
    const auto lineUp = [](NebulaAttack& t) { t.setBattleType(3); t.setPosition(4); };
    // Described as "(6 (f1 0 16 2 7 8))": num is the count of the group, and the ship inside keeps
    // an amount of 0 of its own, followed by level, nation, weapon and life.
    const std::string unit = "{'id': 1, 'num': 6, 'nation': 2, 'level': 16, 'weapon': 7, 'life': 8}";
    // An event list skips what it cannot place: the unknown ship 99 inside a fleet and the whole
    // entry with the type '?'. For the letter d the 'fleet' holds defences, so id 4 is read as g4
    // and not as a ship. An entry of the type x takes its end from 'time', here t, and not from
    // 'EndTime'. A bare list instead of a page record counts as one page. With 'union' 0 a nebula
    // report comes out without leagues, fighters or reports, even though the answer names some.
    return {
        {[=] { battle()->doBattle(mission<Transport>(load)); }, "fleetService.xNewfleet",
         sending("y", "false, 0.5, 0, 0, 11, 12, 13, 0, -1, '', '', '', '', true, -1, 0"), NotTrue, "true",
         "BattleProxy.doBattleSuccess", Refresh},
        {[=] { battle()->doBattle(mission<HaidaoAttack>(sweep)); }, "fleetService.xNewfleet",
         sending("g", "true, 1, 0, 0, 0, 0, 0, 0, -1, '', '', '', '', false, -1, 4"), Nothing, "true",
         "BattleProxy.doBattleSuccess", Refresh},
        {[=] { battle()->doBattle(mission<HaidaoUniteAttack>(joinIn)); }, "fleetService.xNewfleet",
         sending("a", "true, 1, 0, 0, 0, 0, 0, 0, 33, '', '', '', '', false, -1, 0"), Nothing, "true",
         "BattleProxy.doBattleSuccess", Refresh},
        {[=] { battle()->doNebulaAttack(mission<NebulaAttack>(lineUp)); }, "positionService.positionFleet", sending("x", "3, 4"),
         NotTrue, "true", "BattleProxy.doNebulaAttackSuccess", Refresh},
        {[] { battle()->doCallBack(mission<Attack>()); }, "fleetService.fleetBack", "[77, 'Ann']", NotTrue, "true",
         "BattleProxy.callBackSuccess"},
        {[] { battle()->doNebulaCallBack(mission<NebulaAttack>()); }, "positionService.fleetBack", "[77, 'Ann']", NotTrue,
         "true", "BattleProxy.callBackSuccess"},
        {[] { battle()->doGetEvent(1, 3); }, "eventService.getEventRaw", "['Ann', 1, 2]", NotPage,
         "{'page': 2, '[]': [{'Type': 'g', 'ID': 9, 'StartTime': 's', 'EndTime': 'e', 'StartPlace': '1:1:1', 'EndPlace': '3:12:3',"
         " 'StayTime': 2, 'toSec': 60, 'ifCallBack': 1, 'username': 'Rex', 'enduser': 'Ann', 'EndName': 'P', 'Metal': 1,"
         " 'Crystal': 2, 'HH': 3, 'rand_id': 4, 'fleet': [" + unit + ", {'id': 99, 'num': 1}]}, {'Type': '?', 'EndPlace': '3:1:1'},"
         " {'Type': 'd', 'ID': 8, 'EndPlace': '3:1:1', 'fleet': [{'id': 4, 'num': 2}]}]}", "BattleProxy.getEventCompleted", "!",
         "3 pages [(g 1:1:1 3:12:3 id=9 start=s end=e stay=2 left=60 state=1 by=Rex at=Ann planet=P metal=1 crystal=2 hh=3 rand=4"
         " enemy=y units=[(6 (f1 0 16 2 7 8))]) (d 0:0:0 3:1:1 id=8 enemy=y units=[(2 (g4 0 0 - 0 0))])]"},
        {[] { battle()->doGetEvent(2, 1); }, "eventService.getEventRaw", "['Ann', 2, 0]", Nothing,
         "[{'Type': 'x', 'ID': 7, 'EndPlace': '0:2:1', 'username': 'Ann', 'EndTime': 'e', 'time': 't', 'battlePos': 4,"
         " 'Battle_type': 3}]", "BattleProxy.getEventCompleted", "!",
         "1 pages [(x 0:0:0 0:2:1 id=7 end=t by=Ann mine=y friend=y 4 3)]"},
        {[] { const auto scan = make<Sense>(); scan->setStartLoc(Location(4, 5, 6)); scan->setEndLoc(Location(7, 8, 9));
              // The scan comes back with its own two places, completed by the name, the rate and
              // 'cout' of the answer. Entries under number keys become missions: '0' is listed,
              // while '1', which has just the type x, is left out.
              battle()->sense(scan); }, "starMapService.getStarExplorer", "['Ann', '4:5:6', '7:8:9']", NotRecord,
         "{'name': 'Rex', 'rate': '80%', 'cout': 2, '0': {'type': 'y', 'startPlace': '1:1:1', 'endPlace': '0:2:2', 'time': 30,"
         " 'status': 'going'}, '1': {'type': 'x'}}", "BattleProxy.senseSuccess", UnawaitedRefresh,
         "((sense 4:5:6 7:8:9 at=Rex 80% 2) [(y 1:1:1 0:2:2 left=30 status=going)])"},

        {[] { battle()->getNebulaMap(3); }, "positionService.getPosition", "['Ann', 0, 3]", NotList,
         "[{'name': 'N', 'honour': '15', 'league': ['A', 'B'], 'occupy': 'o', 'position': '0:2:1', 'resouce': 'r', 'status': 3,"
         " 'type': 2, 'union': 1}, {'name': 'Lair', 'league': 'none', 'union': 0}]", "BattleProxy.getNebulaMapCompleted", "!",
         "[(N 0:2:1 1 3 2 15 15 r o A B) (Lair 0:0:0 -1 0 0 _ 0 _ _ _ _)]"},
        {[] { battle()->getNebulaBattleInfo(nebula()); }, "positionService.getBattle", "['Ann', '0:2:1']", NotRecord,
         "{'id': 6, 'union': 2, 'name': 'N', 'league_one': 'A', 'league_two': 'B', 'status': 1, 'win': 'B',"
         " 'B': [{'username': 'Rex', 'level': 5, 'winnum': 6, 'status': 2, 'type': 3, 'pos': 4}],"
         " 'report': [{'id': 31, 'content': 'R1'}]}", "BattleProxy.getNebulaReportCompleted", "!",
         "(6 (N 0:2:1 2 - - _ 0 _ _ _ _) 1 1 B A [] B [((Rex rank=5) 6 2 3 4)] [(31 R1 x _ _ _ _ _ n n _)])"},
        {[] { battle()->getNebulaBattleInfo(report("x")); }, "positionService.getBattleReport", "['Ann', 5]", NotRecord,
         "{'id': 6, 'union': 0, 'name': 'N', 'league_one': 'A', 'A': [{'username': 'Rex'}], 'report': [{'id': 1}, {'id': 2}]}",
         "BattleProxy.getNebulaReportCompleted", "!", "(6 (N 0:2:1 - - - _ 0 _ _ _ _) 2 0 _ _ [] _ [] [])"},
        {[] { battle()->getStartNebulaBattleValue(nebula()); }, "positionService.getChallenge", "['Ann', '0:2:1']", NotRecord,
         "{'max': 1, 'has': 2, 'own': 3}", "BattleProxy.getNbValueCompleted", "!", "(1 2 3)"},
        {[] { battle()->setStartNebulaBattleValue(nebula(), 50); }, "positionService.challenge", "['Ann', '0:2:1', 50]", NotTrue,
         "true", "BattleProxy.setNbValueCompleted", "!", "y"},
        {[] { battle()->getHaidaoValue(Location(0, 2, 1)); }, "positionService.getAttackCount", "['Ann', '0:2:1']", NotRecord,
         "{'count': 1}", "BattleProxy.getHaidaoValueCompleted", "!", R"({"count":1})"},
    };
}

std::vector<Operation> reportOperations()
{
    // Wraps a body in the fields that the detail answers share. 'from' and 'to' differ from the
    // names in report(), so a row shows which side wins.
    const auto detail = [](const std::string& body) {
        return "{'title': 'T', 'type': 'g2', 'time': 't', 'IsAlliance': '1', 'from': 'A', 'to': 'B', 'detail': " + body + '}';
    };
    // Title, type and time come from the answer, but places and users stay those of report(). The
    // nebula row cannot use this text: it keeps the title "Head" and takes A and B from the
    // answer, without places.
    const std::string header = "(5 T g2 t 7:7:7 Rex 0:2:1 Ann y ";
    // Five technologies are always listed, with their ids and a level of 0 when the answer gives
    // none.
    const std::string noTechs = "[(1 0) (4 0) (8 0) (9 0) (12 0)]";
    const char* const method = "messageService.getMessageDetail";
    const char* const done = "BattleProxy.getDetailCompleted";
    // In a battle 'f1#10#16#2#7#8@q1#5@g0#4#1' separates units by @ and their values by #. The
    // unknown q1 is skipped. f1 starts with 10 and ends with 6, so 4 are lost; g0 is missing at
    // the end, so all 4 are. The first five numbers of 'tech' go to the ids 1, 4, 8, 9 and 12, the
    // sixth is ignored and the seventh is the rank. The battle shows turn 3 as 4, the nebula
    // report as 3. In a probe the position in the list gives the id: '0,10#16' means none of f0
    // and 10 of f1.
    return {
        {[] { battle()->getReportList(2, 1); }, "messageService.getMessageRow", "['Ann', 1, 1]", NotPage,
         "{'page': 1, '[]': [{'id': '5', 'is_read': 2, 'to': '1:2:3(Ann (2),b)', 'from': 'nobody', 'time': 't', 'type': 'g2',"
         " 'title': 'T'}]}", "BattleProxy.getListCompleted", "!", "2 pages [(5 T g t nobody _ 1:2:3 Ann (2),b y n _)]"},
        {[] { battle()->getReportList(1, 3); }, "messageService.getMessageRow", "['Ann', 0, 4]", Nothing,
         "[{'id': 6, 'time': 't', 'from': 'A vs B', 'position': '0:2:1'}]", "BattleProxy.getListCompleted", "!",
         "1 pages [(6 星云战报 x t _ _ 0:2:1 _ y n A vs B)]"},
        {[] { battle()->deleteReport({report("g"), report("g", 13)}); }, "messageService.DelMessage", "['Ann', '5|13']",
         TextOrFalse, "1", "BattleProxy.deleteSuccess"},
        {[] { battle()->shareReport(report("g")); }, "messageService.shareMessage", "['Ann', 5]", NotTrue, "true",
         "BattleProxy.shareSuccess", "!", "y"},
        {[] { battle()->getBattleLost(report("g")); }, "insuranceService.getResource", "['Ann', 'before', 'after']", NotRecord,
         "{'wood': 1, 'iron': 2, 'food': 3}", "BattleProxy.getBattleLostCompleted", "!", "(1 2 3)"},

        {[] { battle()->getReportDetail(report("g")); }, method, "['Ann', 5]", "['no', null, {'title': 'T'}]", detail("'words'"),
         done, "!", header + "n _ info words)"},
        {[] { battle()->getReportDetail(report("y")); }, method, "['Ann', 5]", Nothing, detail("{'turn': 1}"), done},
        {[] { battle()->getReportDetail(report("a")); }, method, "['Ann', 5]", Nothing,
         detail("{'turn': 3, 'iswin': 2, 'winner': 1, 'winMetal': 5, 'winCrystal': 6, 'winHH': 7, 'MoonPercent': 8, 'moon': 'm',"
                " 'relic': 'r', 'people': 'p', 'deleteStar': '1', 'deleteMoon': '0',"
                " 'Attack': [{'user': 'Rex', 'city': '7:7:7', 'ico': 'i', 'tech': '1,2', 'itemid': '0'}],"
                " 'defence': [{'user': 'Ann', 'tech': '1,2,3,4,5,9,6', 'fleetbegin': 'f1#10#16#2#7#8@q1#5@g0#4#1',"
                "              'fleetend': 'f1#6'}]}"), done, "!",
         header + "y _ battle 4 2 y 5 6 7 8 m r p y n f1#10#16#2#7#8@q1#5@g0#4#1 f1#6"
                  " [((Rex pic=i rank=0 at=7:7:7) 0 [(1 1) (4 2) (8 0) (9 0) (12 0)] [])]"
                  " [((Ann rank=6 at=0:0:0) _ [(1 1) (4 2) (8 3) (9 4) (12 5)] [((f1 10 16 2 7 8) 6 4) ((g0 4 1 - 0 0) 0 4)])])"},
        {[] { battle()->getReportDetail(report("t")); }, method, "['Ann', 5]", Nothing,
         detail("{'Metal': 1, 'Crystal': 2, 'HH': 3, 'people': 4, 'Energy': 5, 'prenum': 6, 'level': 2, 'deadnum': 1,"
                " 'build': '7,8', 'fleet': '0,10#16#2#7#8', 'guard': '3#1#0#4#5'}"), done, "!",
         header + "y _ probe 1 2 3 4 5 (f5 6 2 - 0 0) 1 [(0 7) (1 8)] - [(f0 0 0 - 0 0) (f1 10 16 2 7 8)] [(g0 3 1 - 4 5)])"},
        {[] { battle()->getReportDetail(report("x")); }, "positionService.getMessageDetail", "['Ann', 5]", NotRecord,
         detail("{'turn': 3, 'iswin': 1, 'Attack': [{'user': 'A', 'itemid': '1001'}], 'defence': [{'user': 'B', 'itemid': '0'}]}"),
         done, "!", "(5 Head _ t _ A _ B n n _ nebula 3 1 [((A rank=0 at=0:0:0) " + part()->getName() + ' ' + noTechs
                        + " [])] [((B rank=0 at=0:0:0) _ " + noTechs + " [])])"},
    };
}

/// Before each of these the commander is a plain member of the legion 7, "Lions", of level 5.
std::vector<Operation> legionOperations()
{
    // One answer for listing and searching, as both calls must read a page in the same way. The id
    // 8 is not part of the description.
    const char* const listed = "{'page': 1, '[]': [{'id': 8, 'name': 'W', 'level': 2, 'members': 3, 'maxMembers': 4,"
                               " 'percent': '5', 'rank': 6, 'ico': 'e'}]}";
    const char* const listedResult = "2 pages [(W level=2 members=3 max=4 add=5 place=6 pic=e)]";
    // 'MedalT' is text on purpose of the check: it must still be read as the number 4. The four
    // letters stand for the medals 1101 to 1104.
    const std::string medals = "'MedalJ': 1, 'MedalM': 2, 'MedalS': 3, 'MedalT': '4'";
    // The proxy's legion and the player's legion are separate, and this shows both with the duty.
    // "W Lions 0" means that the proxy holds the legion applied for while the player's own
    // reference still says Lions. The duty is dereferenced, so it must exist even after leaving,
    // when its id is 0.
    const auto own = [] {
        const Player* p = ProxyUtils::getPlayer();
        return line(nameOf(legions()->getLegion()), nameOf(p->getLegion()), p->getLegionDuty()->getID());
    };
    // The values that getUserInfo writes to the player himself; the event carries just the
    // commander.
    const auto figures = [] {
        const Player* p = ProxyUtils::getPlayer();
        return line(p->getLegionScore(), p->getLegionAdd(), p->getLegionDuty()->getID(), p->getLegionInfo(), p->getRankScore());
    };
    // The three rows with this event differ in the leading number of the body: 0 for a pending
    // application, 1 for a member and -1 for neither.
    const char* const standing = "LegionProxy.getInfoCompleted";
    // improveLeagueMember covers three actions by its last argument: 0 raises, 1 lowers and 2
    // removes. Accepting and refusing an application likewise differ in true and false. Fetching
    // the members also updates the commander, whose duty becomes 12 because Ann is in the list.
    // upgradeLegion applies the values set beforehand: level 5 becomes 6, the maximum 40 and the
    // bonus "8%". Medals are filled up to the four known ones, with 0 for those not mentioned, and
    // the unknown id 5 is dropped. buyMedal sends amounts of 0 as well.
    return {
        {[] { legions()->getLegionList(2); }, "leagueService.getLeagueList", "[1]", NotListPage, listed,
         "LegionProxy.getListCompleted", "!", listedResult},
        {[] { legions()->getLegionList(1, "W"); }, "leagueService.queryLeagueList", "['W', 0]", NotListPage, listed,
         "LegionProxy.getListCompleted", "!", listedResult},
        {[] { legions()->getLegionDetail(wolves()); }, "leagueService.getLeagueDetail", "['Ann', 8]", NotRecord,
         "{'chairman': 'Rex', 'level': 2, 'num': '3/4', 'percent': 5, 'description': 'd'}", "LegionProxy.getDetailCompleted", "!",
         "(Wolves level=2 members=3 max=4 add=5 head=Rex public=d)"},
        {[] { legions()->getLeagueInfo(); }, "leagueService.getleagueinfo", "['Ann']", NotRecord,
         "{'type': 0, 'LeagueInfo': {'name': 'W', 'level': 2, 'num': '12/20', 'chairman': 'Rex', 'time': 't'}}", standing, "!",
         "(0 (W level=2 members=12 max=20 head=Rex applied=t)) / W Lions 0", own},
        {[] { legions()->getLeagueInfo(); }, "leagueService.getleagueinfo", "['Ann']", "[{'type': 1, 'LeagueInfo': -1}]",
         "{'type': 1, 'LeagueLog': {'page': 0, '[]': ['a', 'b']}, 'LeagueInfo': {'ID': 8, 'Name': 'W', 'ClanLv': 2,"
         " 'Chairman': 'Rex', 'Description': 'd', 'maxmembers': 30, 'Paradigm': 'p', 'total_score': 99, 'Members': '12/20',"
         " 'league_rank': 6, 'percent': '5%', 'ico': 'e', 'Duty': 11, 'position': '0:2:1', 'name': 'N', 'honour_add': 'h',"
         " 'resource_add': 'r', 'status': 2, 'type': 1, 'union': 2, " + medals + "}}", standing, "!",
         R"((1 (W level=2 members=12 max=30 add="5%" place=6 pic=e head=Rex public=d internal=p score=99 log=[a b])"
         " J=(1101 1 0) M=(1102 2 0) S=(1103 3 0) T=(1104 4 0) nebula=(N 0:2:1 2 2 1 h 0 r _ _ _))) / W W 11", own},
        {[] { legions()->getLeagueInfo(); }, "leagueService.getleagueinfo", "['Ann']", Nothing,
         "{'type': 1, 'LeagueInfo': ['']}", standing, "!", "(-1 -) / -", keptLegion},
        {[] { legions()->createLegion("W"); }, "leagueService.createLeague", "['Ann', 'W']", TextOrFalse, "8",
         "LegionProxy.createLegionSuccess"},
        {[] { legions()->applyLegion(wolves()); }, "leagueService.sendLeagueApply", "['Ann', 8]", NotTrue, "true",
         "LegionProxy.applySuccess", "!", "y / (Wolves)", keptLegion},
        {[] { legions()->cancelApply(); }, "leagueService.delLeagueApply", "['Ann']", NotTrue, "true",
         "LegionProxy.cancelApplySuccess", "!", "y / -", keptLegion},
        {[] { legions()->quitLegion(); }, "leagueService.quitLeague", "['Ann']", TextOrFalse, "true",
         "LegionProxy.quitSuccess", "!", "- / _ _ 0", own},
        {[] { legions()->getUserInfo(); }, "leagueService.getUserInfo", "['Ann']", NotRecord,
         "{'score': 1, 'percent': 2, 'duty': 12, 'info': 'i', 'rank': 3}", "LegionProxy.getUserInfoSuccess", "!",
         "(commander) / 1 2 12 i 3", figures},
        {[] { legions()->editUserInfo("note"); }, "leagueService.changeUserInfo", "['Ann', 'note']", TextOrFalse, "true",
         "LegionProxy.editUserInfoSuccess", "!", "note / note", [] { return ProxyUtils::getPlayer()->getLegionInfo(); }},
        {[] { legions()->getLegionMember(1); }, "leagueService.getLeagueMember", "['Ann', 0]", NotListPage,
         "{'page': 0, '[]': [{'username': 'Ann', 'duty': 12, 'time': 1, 'rank': 2, 'score': 3, 'ico': 'i'}, ['x']]}",
         "LegionProxy.getMemberCompleted", "!", "1 pages [(Ann pic=i seen=1 score=2 duty=12 legionScore=3)] / Lions Lions 12", own},
        {[] { legions()->getLegionMember(2, "R"); }, "leagueService.searchLeagueMember", "['Ann', 'R', 1]", NotListPage, "null",
         "LegionProxy.getMemberCompleted", "!", "1 pages []"},
        {[] { legions()->upMember(rex()); }, "leagueService.improveLeagueMember", "['Ann', 'Rex', 0]", NotTrue, "true",
         "LegionProxy.upSuccess"},
        {[] { legions()->downMember(rex()); }, "leagueService.improveLeagueMember", "['Ann', 'Rex', 1]", NotTrue, "true",
         "LegionProxy.downSuccess"},
        {[] { legions()->deleteMember(rex()); }, "leagueService.improveLeagueMember", "['Ann', 'Rex', 2]", NotTrue, "true",
         "LegionProxy.deleteSuccess"},
        {[] { legions()->getApply(1); }, "leagueService.getLeagueApply", "['Ann', 0]", NotListPage,
         "['', {'username': 'Rex', 'rank': 2, 'applytime': 't', 'ico': 'i', 'time': 3}]", "LegionProxy.getApplyCompleted", "!",
         "1 pages [(Rex pic=i seen=3 score=2 applied=t)]"},
        {[] { legions()->doApply(rex()); }, "leagueService.applyLeague", "['Ann', 7, 'Rex', true]", NotTrue, "true",
         "LegionProxy.doApplySuccess", "!", "y"},
        {[] { legions()->refuseApply(rex()); }, "leagueService.applyLeague", "['Ann', 7, 'Rex', false]", NotTrue, "true",
         "LegionProxy.refuseApplySuccess", "!", "y"},
        {[] { legions()->getUserMedal(); }, "leagueService.getUserObjects", "['Ann']", NotList,
         "[{'id': 1104, 'num': 4}, {'id': 5, 'num': 5}, {'id': '1102', 'num': 2}]", "LegionProxy.getUserMedalCompleted", "!",
         "[(1101 0 0) (1102 2 0) (1103 0 0) (1104 4 0)]"},
        {[] { legions()->getMedal(); }, "leagueService.getMedal", "['Ann']", NotRecord, '{' + medals + '}',
         "LegionProxy.getMedalCompleted", "!", "[(1101 1 0) (1102 2 0) (1103 3 0) (1104 4 0)]"},
        {[] { legions()->donateMedal(Medal::BAIJIN(), 2); }, "leagueService.devoteLeague", "['Ann', 1103, 2]", NotText, "'ok'",
         "LegionProxy.donateMedalSuccess", Refresh},
        {[] { legions()->buyMedal(medal(1101, 3), medal(1102, 0), medal(1103, 0), medal(1104, 1)); }, "propService.BuyProp",
         "[4, 5, 6, 'Ann', '1101,1102,1103,1104', '3,0,0,1']", NotTrue, "true", "LegionProxy.buyMedalSuccess", Refresh},
        {[] { legions()->getLegionUpgrade(); }, "leagueService.getLeagueRise", "['Ann']", "['no', false, 0, null]",
         "{'member': 40, 'subhead': 3, 'uprate': 8, 'now': [{'num': 1}, {'num': 2}], 'next': [{'num': 5}]}",
         "LegionProxy.getUpgradeCompleted", "!",
         "((Lions level=5 nextMax=40 nextDeputies=3 nextAdd=8) [(1101 1 5) (1102 2 0) (1103 0 0) (1104 0 0)])"},
        {[] { legions()->getLegion()->setNextAdd(8); legions()->getLegion()->setNextMember(40); legions()->upgradeLegion(); },
         "leagueService.riseLeague", "['Ann']", NotTrue, "true", "LegionProxy.upgradeSuccess", "!",
         R"(y / (Lions level=6 max=40 add="8%" nextMax=40 nextAdd=8))", keptLegion},
        {[] { legions()->editLegionAnnounce("x", true); }, "leagueService.changeLeagueExternalInfo", "['Ann', 'x']", NotTrue,
         "true", "LegionProxy.editAnnounceSuccess", "!", "(Lions level=5 public=x)"},
        {[] { legions()->editLegionAnnounce("x", false); }, "leagueService.changeLeagueInternalInfo", "['Ann', 'x']", NotTrue,
         "true", "LegionProxy.editAnnounceSuccess", "!", "(Lions level=5 internal=x)"},
        {[] { legions()->changePic("e"); }, "leagueService.changePic", "['Ann', 'e']", NotTrue, "true",
         "LegionProxy.changePicSuccess", "!", "- / (Lions level=5 pic=e)", keptLegion},
    };
}

std::vector<Operation> taskOperations()
{
    // The new task must be the same in the event and in the proxy, or nothing in both once
    // TASK_STATUS is 2.
    const auto current = [] { return line(tasks()->getCurrentNewTask()); };
    // Looks at the first two daily tasks and the last of the twelve. It needs a list of that
    // length, so it must run after the answer with its twelve details was read. '2/5' is split
    // into the times 2 and 5.
    const auto dailies = [] {
        const auto& list = Task::getDaily();
        return line(list[0], list[1], list[1]->currentTime, list[1]->totalTime, list[11]);
    };
    // One method serves new tasks, task lines and achievements. The second argument tells them
    // apart: 0, the type of the line, or 10.
    const char* const method = "TaskService.GetUserTask";
    // TASK_STATUS is translated: 0 gives 300 and 3 gives 200, the same value that a task gets when
    // it is accepted. acceptTask sends the id before the type, 6 and 2, but getReward sends the
    // type first. A daily task with '3/3' is complete and gets 300; '2/5' and an empty detail both
    // get 100. For achievements a status of 0 is the one that counts as reached, so 1 and 0 read
    // ".y", and the places without an entry stay dots.
    return {
        {[] { tasks()->getNewTask(); }, method, "['Ann', 0]", NotRecord, "{'TASK_TYPE': 0, 'TASK': [{'TASK_ID': 6, 'TASK_STATUS': 0}]}",
         "TaskProxy.getNewTaskCompleted", "!", "(6 0 300) / (6 0 300)", current},
        {[] { tasks()->getNewTask(); }, method, "['Ann', 0]", Nothing, "{'TASK_TYPE': 0, 'TASK': [{'TASK_ID': 6, 'TASK_STATUS': 2}]}",
         "TaskProxy.getNewTaskCompleted", "!", "- / -", current},
        {[] { tasks()->getTask(2); }, method, "['Ann', 2]", NotRecord, "{'TASK': [{'TASK_ID': 1, 'TASK_STATUS': 3}]}",
         "TaskProxy.getTaskCompleted", "!", "[(1 2 200)]"},
        {[] { tasks()->acceptTask(make<Task>(6, 2)); }, "TaskService.AcceptTask", "['Ann', 6, 2]", NotTrue, "true",
         "TaskProxy.acceptSuccess", "!", "(6 2 200)"},
        {[] { tasks()->getReward(make<Task>(6, 2)); }, "TaskService.GetReward", "['Ann', 2, 6]", NotTrue, "true",
         "TaskProxy.getRewardSuccess", Full},
        {[] { tasks()->getDailyTask(); }, "loginService.getTaskDailyInfo", "['Ann']", NotRecord,
         "{'detail': ['3/3', '2/5', '', '', '', '', '', '', '', '', '', ''], 'precent': 40, 'rewardstatus': '4'}", "TaskProxy.getDailyTaskCompleted", "!",
         "(40 n 12) / (0 1 300) (1 1 100) 2 5 (11 1 100)", dailies},
        {[] { tasks()->getDailyReward(); }, "loginService.getTaskDailyReward", "['Ann']", Nothing, "'ok'",
         "TaskProxy.getDailyRewardSuccess", UnawaitedRefresh, R"("ok")"},
        {[] { tasks()->getAchievement(); }, method, "['Ann', 10]", NotRecord,
         "{'showtype': 0, 'TASK': [{'TASK_STATUS': 1}, {'TASK_STATUS': 0}]}", "TaskProxy.getAchievementCompleted", "!",
         "(0 .y............................)"},
    };
}

std::vector<Operation> socialOperations()
{
    // Chat events carry this longer prefix, again marked by "^", unlike the other proxies in this
    // table.
    const std::string chat = "^com.vorn.mobile.quarn.model.ChatProxy.";
    const char* const aboutRex = "['Ann', 'Rex']";
    // The empty text ahead of Rex must be skipped. 'score' is read as friendship and 'total_score'
    // as score; the full list describes the same entry with just picture and friendship.
    const std::string friendRows = "'friend': ['', {'name': 'Rex', 'score': 1, 'ico': 'i', 'total_score': 2, 'timeflg': 3}]";
    const char* const news = "{'page': 1, 'message': [{'detail': 'd', 'time': 't', 'name': 'Rex', 'ico': 'i'}]}";
    // The type 'g2' is cut to its letter, g, as it is in the player's own report list.
    const char* const shared = "{'page': 0, 'message': [{'ID': 5, 'toUser': 'B', 'toPlace': '2:2:2', 'fromUser': 'A',"
                               " 'fromPlace': '1:1:1', 'time': 't', 'type': 'g2', 'title': 'T'}]}";
    // Made once, when the table is built, because the call and the check after it must see the
    // same mail. Fetching the detail gives a new record with the id 13 and also marks the mail
    // passed in as read and as an alliance mail.
    const auto opened = mail(12, 9);
    // For a private message the first word becomes the receiver, and the other words are joined
    // with a blank after each, so "Rex a b" sends 'a b '. Legion chat sends the text unchanged,
    // with its leading blank. Received lines without content are dropped, the sender 公告 gives the
    // type -1 and an unknown type becomes 0. A mail from 系统 changes its type from 1 to 3, or to 4
    // when the title is 申请好友. ManageFriend accepts with 0 and rejects with 1, and just the
    // rejection is followed by a new DoLogin.
    return {
        {[] { Model::chatProxy()->insertMessage(Chat::LEGION(), " a b"); }, "chatService.InsertMessage", "['Ann', '', 1, ' a b']",
         NotTrue, "true", chat + "insertSuccess", "! GetMessage"},
        {[] { Model::chatProxy()->insertMessage(Chat::PLAYER(), "Rex a b"); }, "chatService.InsertMessage",
         "['Ann', 'Rex', 2, 'a b ']", Nothing, "true", chat + "insertSuccess", "! GetMessage"},
        {[] { Model::chatProxy()->getMessage(true, false, true); }, "chatService.GetMessage", "['Ann', '', true, false, true]",
         NotPage, "[{'from_user': 'Rex', 'to_user': 'Ann', 'type': 2, 'content': 'a'}, null, {'type': 1},"
         " {'from_user': '公告', 'type': 1, 'content': 'b'}, {'from_user': 'Rex', 'type': 9, 'content': 'c'}]",
         chat + "getMessageCompleted", "!", "[(2 Rex Ann a) (-1 公告 _ b) (0 Rex _ c)]"},

        {[] { Model::mailProxy()->getMailList(2); }, "messageService.getMailRow", "['Ann', 1]", NotPage,
         "{'page': 1, '[]': [{'id': '12', 'title': 'T', 'time': 't', 'from': 'A', 'to': 'B', 'type': 9, 'is_read': 1}]}",
         "MailProxy.getListCompleted", "!", "2 pages [(12 9 T t A _ B _ _ y)]"},
        {[=] { Model::mailProxy()->getMailDetail(opened); }, "messageService.getMailDetail", "['Ann', 12, 9]", NotRecord,
         "{'mail_id': 13, 'title': 'T', 'time': 't', 'toUser': 'B', 'toCity': 'b', 'fromUser': 'A', 'fromCity': 'a',"
         " 'content': 'c', 'isRead': 1, 'isAlliance': '1'}", "MailProxy.getDetailCompleted", "!", "(13 9 T t A a B b c n) / y y",
         [=] { return line(opened->isRead(), opened->isAlliance()); }},
        {[] { Model::mailProxy()->getMailDetail(mail(12, 1)); }, "messageService.getMailDetail", "['Ann', 12, 1]", Nothing,
         "{'title': '申请好友', 'fromUser': '系统'}", "MailProxy.getDetailCompleted", "!", "(12 4 ..."},
        {[] { Model::mailProxy()->getMailDetail(mail(12, 1)); }, "messageService.getMailDetail", "['Ann', 12, 1]", Nothing,
         "{'fromUser': '系统'}", "MailProxy.getDetailCompleted", "!", "(12 3 ..."},
        {[] { Model::mailProxy()->deleteMail({mail(12, 1), mail(40, 9)}); }, "messageService.delMail", "['Ann', '12,1|40,9']",
         TextOrFalse, "true", "MailProxy.deleteSuccess"},
        {[] { Model::mailProxy()->sendMail(mail(0, 1)); }, "messageService.sendMail", "['Ann', '', 'Rex', 0, 'Hi', 'text', 0]",
         TextOrFalse, "true", "MailProxy.sendSuccess"},
        {[] { Model::mailProxy()->sendLegionMail(mail(0, 2)); }, "leagueService.sendLeagueMail", "['Ann', 'Hi', 'text']",
         TextOrFalse, "true", "MailProxy.sendSuccess"},

        {[] { friends()->getFriendList(2); }, "leagueService.getFriendListIOS", "['Ann', 1]", NotPage,
         "{'page': 1, " + friendRows + '}', "FriendProxy.getFriendCompleted", "!", "2 pages [(Rex pic=i seen=3 score=2 friendship=1)]"},
        {[] { friends()->getAllFriendList(); }, "leagueService.getFriendListios", "['Ann']", NotCollection, '{' + friendRows + '}',
         "FriendProxy.getAllFriendCompleted", "!", "[(Rex pic=i friendship=1)]"},
        {[] { friends()->getFriendDetail(rex()); }, "leagueService.getFriendDetail", aboutRex, NotRecord,
         "{'content': 'c', 'leagueName': 'L', 'level': 4, 'position': '1:1:1', 'rank': 5, 'score': 6, 'time': 2}",
         "FriendProxy.getFriendDetailCompleted", "!", "(Rex seen=2 rank=4 at=1:1:1 score=5 friendship=6 note=c legion=(L))"},
        {[] { friends()->deleteFriend(rex()); }, "leagueService.delFriend", aboutRex, NotTrue, "true",
         "FriendProxy.deleteFriendSuccess", "!", "y"},
        {[] { friends()->getFriendNews(1, rex()); }, "leagueService.getOneFriendMessage", "['Ann', 'Rex', 0]", NotPage, news,
         "FriendProxy.getNewsCompleted", "!", "2 pages [((Rex pic=i) t d)]"},
        {[] { friends()->getFriendNews(2); }, "leagueService.getFriendMessage", "['Ann', 1]", NotPage, news,
         "FriendProxy.getNewsCompleted", "!", "2 pages [((Rex pic=i) t d)]"},
        {[] { friends()->getReportList(1, rex()); }, "leagueService.getOneFriendMessageRow", "['Ann', 'Rex', 0]", NotPage, shared,
         "FriendProxy.getReportCompleted", "!", "1 pages [(5 T g t 1:1:1 A 2:2:2 B n n _)]"},
        {[] { friends()->getReportList(2); }, "leagueService.getFriendMessageRow", "['Ann', 1]", NotPage, shared,
         "FriendProxy.getReportCompleted", "!", "1 pages [(5 T g t 1:1:1 A 2:2:2 B n n _)]"},
        {[] { friends()->getFriendApplyList(1); }, "leagueService.getFriendApplyList", "['Ann', 0]", NotPage,
         "{'page': 0, 'friend': [{'name': 'Rex', 'star': '1:1:1', 'time': 1, 'level': 4, 'ico': 'i'}]}",
         "FriendProxy.getFriendApplyCompleted", "!", "1 pages [(Rex pic=i seen=1 rank=4 at=1:1:1)]"},
        {[] { friends()->agreeApply(rex()); }, "leagueService.ManageFriend", "['Ann', 'Rex', 0]", NotTrue, "true",
         "FriendProxy.agreeApplySuccess", "!", "y"},
        {[] { friends()->deleteApply(rex()); }, "leagueService.ManageFriend", "['Ann', 'Rex', 1]", NotTrue, "true",
         "FriendProxy.deleteApplySuccess", Full, "y"},
        {[] { friends()->searchFriend("R", 1); }, "leagueService.queryFriendList", "['Ann', 0, 'R']", NotPage,
         "{'page': 0, 'user': [{'name': 'Rex', 'time': 7, 'rank': 5, 'ico': 'i', 'league': 'L'}]}", "FriendProxy.searchCompleted",
         "!", "1 pages [(Rex pic=i place=5 legion=(L))]"},
        {[] { friends()->addApply(rex()); }, "leagueService.addFriend", aboutRex, NotTrue, "true", "FriendProxy.addApplySuccess",
         "!", "y"},
        {[] { friends()->ban(rex()); }, "messageService.addBlock", "['Ann', 'Rex', 1]", NotTrue, "true", "FriendProxy.banSuccess",
         "!", "y"},
        {[] { friends()->getBlackList(1); }, "leagueService.getBlockList", "['Ann', 0]", NotPage,
         "{'page': 0, '[]': ['', {'username': 'Rex', 'time': 1, 'ico': 'i'}]}", "FriendProxy.getBlackListCompleted", "!",
         "1 pages [(Rex pic=i seen=1)]"},
        {[] { friends()->release(rex()); }, "leagueService.releaseBlock", aboutRex, NotTrue, "true", "FriendProxy.releaseSuccess",
         "!", "y"},
    };
}

// clang-format on

} // namespace

// Builds the tables anew at each call, including the few records and texts that they prepare in
// advance, so the parts and their names must be available by then.
std::vector<Operation> operations()
{
    std::vector<Operation> all;
    // A new area has to be named here, or its rows are not returned. The rows keep the order
    // within their area, on which those that share remembered state depend.
    for (const auto area : {accountOperations, constructionOperations, planetOperations, goodsOperations,
                            missionOperations, reportOperations, legionOperations, taskOperations, socialOperations})
        std::ranges::move(area(), std::back_inserter(all));
    return all;
}

} // namespace quarn::test
