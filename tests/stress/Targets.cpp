/*
 * Holds a catalogue that pairs server methods with ways to make the game call them. Most rows
 * carry their route as text, with steps parted by semicolons; those made by `byProxy` carry a
 * function that goes straight to a model proxy. Some rows add a second method and quoted data for
 * it, which sets the scene for the route. The rows are grouped in tables, `Areas` gives each table
 * a name, and `areas()` hands out the whole. A method may have several rows, even in different
 * tables, so its name is no unique key.
 */
#include "stress/Targets.h"

#include "game/model/FriendProxy.h"
#include "game/model/LegionProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "sandbox/Platform.h"

namespace quarn::test {

namespace {

// Makes a row with a function in place of steps; the other fields keep their defaults. The
// parameter is a plain function pointer, so the lambdas below must not capture anything. Building
// the tables touches no proxy, since `Model` is asked only when the function is called.
constexpr Target byProxy(std::string_view method, void (*call)())
{
    return {.method = method, .callProxy = call};
}

/// A bag whose pages no stray tap can turn.
constexpr std::string_view OneCell = "[{'bag_id': 1, 'item_flag': 1, 'item_id': 1001, 'item_num': 90}]";

// clang-format off
constexpr Target LoginTargets[] = {
    {"loginService.getServer_new",     "@Login-servers"},
    {"loginService.userLogin_ios_new", "@Login; startBtn"},
    {"loginService.user",              "@Login; startBtn"},
    {"loginService.register",          "@Login; startBtn; fill Login_CreatePlayerMC/txt 后来者; registerBtn", "user", "'new'"},
    {"loginService.DoLogin",           "@Login; startBtn"},
};

// `refreshBtn` serves two methods here. What happened before the tap tells them apart: ordering
// leads to `DoLogin`, setting out to `getRefresh`. `LoginTargets` has `DoLogin` too, but by way of
// `startBtn`.
constexpr Target CommanderTargets[] = {
    {"loginService.DoLogin",    "after ordering; refreshBtn"},
    {"loginService.getRefresh", "after setting-out; refreshBtn"},
    {"loginService.pay_ruvo",   "@Recharge; Recharge_CellMC[0]"},
    {"loginService.getUserPay", "@Vip"},
    {"loginService.changePic",  "@ChangePhoto; chnBtn1; b1; saveBtn"},
    {"loginService.duihuan",    "@DuiHuan; fill DuiHuan_MC/txt/txt quarn; doBtn"},
};

// Buildings and technologies share the `BuildDetail` screen and its `updateBtn`, so the "-tech"
// suffix decides which service is called. Opening the screen is enough for the list; the order
// needs the tap.
constexpr Target ConstructionTargets[] = {
    {"buildService.getList",      "@BuildDetail"},
    {"buildService.build",        "@BuildDetail; updateBtn"},
    {"buildService.destroyBuild", "@China; doBtn"},
    {"techService.getList",       "@BuildDetail-tech"},
    {"techService.tech",          "@BuildDetail-tech; updateBtn"},
    {"fleetService.getList",      "facility 2 护卫舰"},
    {"fleetService.row",          "@ArmyDetail; buildBtn"},
};

// A cancellation needs something under way, so the first two rows begin after ordering and choose
// their queue by `c2` or `c1`. Every route here ends with OK, without which the button alone would
// not complete it.
constexpr Target QueueTargets[] = {
    {"fleetService.cancel_fleet", "after ordering; buildList/c2; cancelBtn; OK"},
    {"techService.cancelTech",    "after ordering; buildList/c1; cancelBtn; OK"},
    {"buildService.cancelBuild",  "@Speed; cancelBtn; OK"},
    {"propService.useProp",       "@Speed; x0; OK"},
};

// The rows that compose, take apart or delete a part give `getUserItem` the bag in `OneCell`: a
// single entry with 90 pieces of item 1001. Their taps then do not depend on what earlier play
// left in the bag.
constexpr Target WorkshopTargets[] = {
    {"propService.getUserItem",   "facility 2 驱逐舰; updateBtn"},
    {"propService.getUserItem",   "@Trade-buy-parts; Trade_MC/tab/3"},
    {"propService.updateFleet",   "@UpgradeArmy-refit; upgradeBtn"},
    {"propService.strengthFleet", "@UpgradeArmy-strengthen; qianghuaBtn"},
    {"propService.updateItem",    "@UpgradeArmy-compose; doBtn", "getUserItem", OneCell},
    {"propService.decomposeItem", "@UpgradeArmy-refit; tab3; UpgradeArmy_PartsCellMC; doBtn", "getUserItem", OneCell},
    {"propService.delUserItem",   "@UpgradeArmy-compose; deleteBtn; OK", "getUserItem", OneCell},
    {"propService.addItemBag",    "@BuyPartsCell; doBtn"},
};

// Inputs are filled before the button that sends them. For `moveCity` that means 1, 100 and 8 for
// x, y and z, and then `doBtn`. Where there is a drop-down list, as for `balanceCityResource`, the
// entry is chosen before the button too.
constexpr Target PlanetsTargets[] = {
    {"loginService.getCityProtectTime",  "@StarShell"},
    {"loginService.protectCity",         "@StarShell; doBtn"},
    {"loginService.fakeUser",            "@CoverStar; doBtn"},
    {"loginService.rename",              "@ChangeStarName; fill ChangeStarName_MC/txt/txt 曙光星; doBtn"},
    {"loginService.largeCity",           "@ChangeStarSize; doBtn"},
    {"loginService.changeCityType",      "@ChangeStarType; doBtn"},
    {"loginService.getMoon",             "@BuyMoon; doBtn"},
    {"propService.getUserRes",           "@BuyAssets"},
    {"loginService.buyCityResource",     "@BuyAssets; fill metal 100; doBtn"},
    {"loginService.balanceCityResource", "@ChangeAssets; fill metalInput 300; metalCbo; StarDetail_AssetsCboMC/0; doBtn"},
    {"loginService.delCity",             "@StarDetailInfo-planets; StarDetail_ColonizeCboMC/1; ?StarDetail_ColonizeCboMC/closeBtn; giveupBtn; doBtn"},
    {"loginService.moveCity",            "@MoveStar; fill xTxt 1; fill yTxt 100; fill zTxt 8; doBtn"},
};

// The second `getChipExchange` row and the `cancelExchange` row take the same steps. The former
// also sets the answer of `cancelExchange` to true, because the list is asked for again only once
// the cancellation has gone through.
constexpr Target MarketTargets[] = {
    {"propService.getItemExchange", "@Trade-buy-parts; ob3"},
    {"propService.buyItemExchange", "@Trade-buy-parts; Trade_BuyPartsCellMC/buyBtn"},
    {"propService.getChipExchange", "after selling; menu 市场"},
    {"propService.getChipExchange", "@Trade-own-offers; cancelBtn", "cancelExchange", "true"},
    {"propService.buyClipExchange", "@Trade-buy-shards; buyBtn"},
    {"propService.addExchange",     "@Trade-sell-shards; sellBtn"},
    {"propService.cancelExchange",  "@Trade-own-offers; cancelBtn"},
};

// `@Claims` alone stands for both `getInsurance` and `getResource`, since opening that screen
// leads to both calls. Such rows differ only in the method they name, so the steps cannot serve to
// identify a row.
constexpr Target InsuranceTargets[] = {
    {"insuranceService.getInsurance",   "@ClaimAssets"},
    {"insuranceService.getInsurance",   "@Claims"},
    {"insuranceService.buyInsurance",   "@Trade-insurance-plans; Trade_BuyInsuranceCboMC/1; doBtn"},
    {"insuranceService.sellInsurance",  "@ClaimAssets; ClaimsAssets_CellMC/cancelBtn"},
    {"insuranceService.getResource",    "@Claims"},
    {"insuranceService.claimInsurance", "@Claims; doBtn"},
    {"insuranceService.addResource",    "@ClaimAssets; doBtn"},
};

// The `getDailyAward` route meets `alert` twice: one that may be in the way is closed first, and
// the one that follows the tap on `Market_MC/0` is confirmed.
constexpr Target ShopsTargets[] = {
    {"propService.getArcheology",       "@Kaogu"},
    {"loginService.getDailyAward",      "@Market; ?alert/closeBtn; Market_MC/0; alert/doBtn"},
    {"loginService.getDailyRewardInfo", "@Libao"},
    {"loginService.getDailyReward",     "@Libao; getBtn"},
};

// Opening `NotePosition` is enough to fetch the saved places, but deleting needs one of them
// selected first, hence the tap on `NotePosition_CellMC` before `deleteBtn`.
constexpr Target GalaxyTargets[] = {
    {"starMapService.getMap",   "@Map"},
    {"starMapService.getMyMap", "@NotePosition"},
    {"starMapService.addMyMap", "@MapDetail; addBtn"},
    {"starMapService.delMyMap", "@NotePosition; NotePosition_CellMC; deleteBtn"},
};

// `getEventRaw` is reached from two places: the main screen's `eventBtn` once a fleet has set out,
// and a change of tab within the open list.
constexpr Target FleetsTargets[] = {
    {"fleetService.fleetBack",         "@EventDetail; callbackBtn"},
    {"starMapService.getStarExplorer", "@BattleSense"},
    {"fleetService.xNewfleet",         "@Battle; battleBtn"},
    {"eventService.getEventRaw",       "after setting-out; eventBtn"},
    {"eventService.getEventRaw",       "@EventList-hostile; tab2"},
};

// Lists and details each have two rows, because they can be reached from different tabs or for
// different kinds of report. Deleting asks for an OK; sharing does not.
constexpr Target ReportsTargets[] = {
    {"messageService.getMessageRow",    "after attacking; reportBtn"},
    {"messageService.getMessageRow",    "@ReportList-battles; tab3"},
    {"messageService.getMessageDetail", "@ReportDetail-battle"},
    {"messageService.getMessageDetail", "@ReportDetail-probe"},
    {"messageService.shareMessage",     "@ReportDetail-battle; shareBtn"},
    {"messageService.DelMessage",       "@ReportList-battles; deleteBtn; OK"},
};

// In the `positionFleet` route `battleBtn` comes twice, with the amount filled in between, so the
// first tap opens the form and the second sends it. The `fleetBack` row supplies an event of its
// own, 600 seconds from its end, so that there is a fleet to call back without sending one.
constexpr Target NebulaWarTargets[] = {
    {"positionService.getPosition",    "@NebulaMap"},
    {"positionService.getAttackCount", "@NebulaBattle-raid"},
    {"positionService.getChallenge",   "@NebulaZhengduo"},
    {"positionService.challenge",      "@NebulaZhengduo; fill inputTxt 2000; doBtn"},
    {"positionService.positionFleet",  "after bidding; @NebulaMap; n9; battleBtn; fill amountInput 3; battleBtn"},
    {"positionService.fleetBack",      "eventBtn; Event_CellMC; callbackBtn", "getEventRaw",
                                         "[{'Type': 'x', 'ID': 7, 'EndPlace': '0:0:9', 'username': '远航者', 'toSec': 600}]"},
};

// The supplied position '0:2:9' ends in the 9 of `n9`, and its status of 1 is what turns that tap
// into a `getBattle` call. For `buyHonourItem` the input and the button carry the same index, so
// the amount goes with the item bought.
constexpr Target NebulaBattlesTargets[] = {
    {"positionService.getBattle",        "@NebulaMap; n9", "getPosition", "[{'position': '0:2:9', 'status': 1}]"},
    {"positionService.getBattleReport",  "@ReportList-nebulae; Report_CellMC"},
    {"positionService.getMessageDetail", "@ReportDetail-round"},
    {"positionService.buyHonourItem",    "@NationDetail; fill inputTxt[1] 2; buyBtn[1]"},
    {"positionService.getHonourRate",    "@ShengWang"},
    {"positionService.exchangeHonour",   "@ShengWang; fill inputTxt 3; doBtn"},
};

// These routes start without a legion, so their order in the table is no sequence: the row for
// `delLeagueApply` does not rely on the application sent above it, but supplies a `getleagueinfo`
// answer with a pending one.
constexpr Target LegionEntryTargets[] = {
    {"leagueService.createLeague",    "menu 军团; ?index/createBtn; fill input 曙光; createBtn"},
    {"leagueService.getLeagueList",   "@LegionList"},
    {"leagueService.queryLeagueList", "@LegionList; fill searchPanel/txt 星; searchBtn"},
    {"leagueService.sendLeagueApply", "@LegionList; applyBtn"},
    {"leagueService.delLeagueApply",  "menu 军团; cancelBtn", "getleagueinfo", "{'type': 0, 'LeagueInfo': {'name': '曙光'}}"},
    {"leagueService.getleagueinfo",   "@WaitForCheck"},
    {"leagueService.getleagueinfo",   "skip 15000; menu 军团"}, // admitted to a legion that holds a nebula
};

// `improveLeagueMember` supplies a list with one member of duty 0, so that `upBtn` has someone to
// promote. `exitBtn` is named together with its parent to single out the right button.
constexpr Target LegionMembersTargets[] = {
    {"leagueService.getleagueinfo",       "@LegionMain"},
    {"leagueService.getUserInfo",         "@LegionMain-own"},
    {"leagueService.changeUserInfo",      "@LegionMain-own; editBtn"},
    {"leagueService.quitLeague",          "@LegionMain-own; Legion_ViewMC/exitBtn; OK"},
    {"leagueService.getLeagueMember",     "@LegionMain-members"},
    {"leagueService.searchLeagueMember",  "@LegionMain-members; fill searchPanel/txt 远; searchBtn"},
    {"leagueService.improveLeagueMember", "@LegionMain-members; upBtn; OK", "getLeagueMember", "[{'username': '北辰', 'duty': 0}]"},
};

// `ai0` and `db0` share their number, which ties the amount to its own donate button. `riseLeague`
// supplies a member count of 22, so that the upgrade does not hang on the size of the sandbox's
// legion.
constexpr Target LegionMedalsTargets[] = {
    {"leagueService.getUserObjects",  "@LegionMain-donation"},
    {"leagueService.devoteLeague",    "@LegionMain-donation; fill ai0 2; db0"},
    {"propService.BuyProp",           "@BuyMedal; fill m1/amountInput 2; BuyMedal_MC/doBtn"},
    byProxy("leagueService.getMedal", [] { Model::legionProxy()->getMedal(); }),
    {"leagueService.getLeagueRise",   "@LegionMain-upgrade"},
    {"leagueService.riseLeague",      "@LegionMain-upgrade; upgradeBtn", "getLeagueRise", "{'member': 22}"},
};

// The two announcements have separate inputs and buttons; filling the outer text and tapping
// `doInnerBtn` would send the wrong one. `changePic` also exists under `loginService`, so the
// service prefix is needed to tell the methods apart.
constexpr Target LegionOfficeTargets[] = {
    {"leagueService.getLeagueApply",           "@LegionMain-applications"},
    {"leagueService.applyLeague",              "@LegionMain-applications; passBtn"},
    byProxy("leagueService.changePic",         [] { Model::legionProxy()->changePic("assets/legion/1.jpg"); }),
    {"leagueService.changeLeagueExternalInfo", "@LegionMain-announcements; fill outerEditTxt 欢迎; doOuterBtn"},
    {"leagueService.changeLeagueInternalInfo", "@LegionMain-announcements; fill innerEditTxt 集合; doInnerBtn"},
    {"leagueService.sendLeagueMail",           "@LegionMain-announcements; Legion_ManagerMC/mailBtn; fill titleTxt 甲; fill contentTxt 乙; sendBtn"},
};

// Whether `banBtn` can be used depends on the mail on show, so the `addBlock` row supplies one
// from 北辰 whose title is that of a friend request.
constexpr Target MailTargets[] = {
    {"messageService.getMailRow",    "@MailList"},
    {"messageService.getMailDetail", "@MailDetail"},
    {"messageService.delMail",       "@MailDetail; deleteBtn"},
    {"messageService.sendMail",      "@WriteMail; fill nameTxt 北辰; fill titleTxt 甲; fill contentTxt 乙; sendBtn"},
    {"messageService.addBlock",      "@MailDetail; banBtn; OK", "getMailDetail", "{'fromUser': '北辰', 'title': '申请好友'}"},
};

// A list is asked for on a change of tab, so these routes begin on another tab or leave and come
// back. `getFriendListIOS`, for one, starts among the blocked players and then taps `tab0`.
constexpr Target FriendsTargets[] = {
    {"leagueService.getFriendListIOS",       "@Friends-blocked; tab0"},
    {"leagueService.getFriendDetail",        "@FriendDetail"},
    {"leagueService.getOneFriendMessage",    "@FriendDetail-reports; tab0"},
    {"leagueService.getOneFriendMessageRow", "@FriendDetail; tab0; tab1"},
    {"leagueService.delFriend",              "@FriendDetail; deleteBtn"},
};

// The list rows start from `Friends` and change the tab, while the rows that act on an entry start
// with that tab already open. `addFriend` goes by way of the ranking instead.
constexpr Target StrangersTargets[] = {
    {"leagueService.getFriendApplyList", "@Friends; tab1"},
    {"leagueService.ManageFriend",       "@Friends-requests; agreeBtn"},
    {"leagueService.getBlockList",       "@Friends; tab2"},
    {"leagueService.releaseBlock",       "@Friends-blocked; releaseBtn"},
    {"leagueService.queryFriendList",    "@Friends-search"},
    {"leagueService.addFriend",          "@RankDetail; addBtn"},
};

// Only the `InsertMessage` route skips time before it opens the chat. Its text must be filled in
// before `sendBtn`.
constexpr Target ChatAndRanksTargets[] = {
    {"chatService.GetMessage",    "@ChatDetail; ChatMC/chnBtn3"},
    {"chatService.InsertMessage", "skip 3000; @ChatDetail; fill inputTxt 大家好; sendBtn"},
    {"loginService.getRank",      "@RankList"},
    {"loginService.searchRank",   "@RankList; fill searchPanel/txt 星; searchBtn"},
};

// `GetUserTask` is listed here for the achievements menu and again in `TutorialTargets` for
// `taskBtn`.
constexpr Target TasksTargets[] = {
    {"TaskService.GetUserTask",         "menu 成就"},
    {"loginService.getTaskDailyInfo",   "menu 每日"},
    {"loginService.getTaskDailyReward", "menu 每日; rewardBtn"},
};

// The guide may show up again after the refresh, so each route closes it both before and after.
// `AcceptTask` and `GetReward` then take identical steps, and only the supplied `TASK_STATUS` of
// task 34 decides between them: 1 leads to accepting, 0 to the reward.
constexpr Target TutorialTargets[] = {
    {"TaskService.GetUserTask", "?Guide_MC/closeBtn; refreshBtn; ?Guide_MC/closeBtn; taskBtn"},
    {"TaskService.AcceptTask",  "?Guide_MC/closeBtn; refreshBtn; ?Guide_MC/closeBtn; taskBtn; Guide_MC/nameTxt; Guide_MC/nextBtn",
                                "GetUserTask", "{'TASK_TYPE': 0, 'TASK': [{'TASK_ID': 34, 'TASK_STATUS': 1}]}"},
    {"TaskService.GetReward",   "?Guide_MC/closeBtn; refreshBtn; ?Guide_MC/closeBtn; taskBtn; Guide_MC/nameTxt; Guide_MC/nextBtn",
                                "GetUserTask", "{'TASK_TYPE': 0, 'TASK': [{'TASK_ID': 34, 'TASK_STATUS': 0}]}"},
};

// The method is the one that the proxy call ends in, often under quite another name, as with
// `addPopulation` and `buyPoint`. Case counts as well: `getFriendListios` here is a different
// method from `getFriendListIOS` in `FriendsTargets`.
constexpr Target WithoutScreenTargets[] = {
    byProxy("loginService.userReg",              [] { Model::loginProxy()->registerAccount("pilot", sandbox::ticketOf("pilot")); }),
    byProxy("loginService.userLogin_new",        [] { Model::loginProxy()->login("player", sandbox::ticketOf("player"), false); }),
    byProxy("loginService.getAllCity",           [] { Model::starProxy()->getStarDetail(); }),
    byProxy("loginService.buyPoint",             [] { Model::starProxy()->addPopulation(1); }),
    byProxy("starMapService.getSpaceMap",        [] { Model::starProxy()->doSpaceMap(1, 100); }),
    byProxy("starMapService.getDeposit",         [] { Model::starProxy()->treasure(); }),
    byProxy("leagueService.getLeagueDetail",     [] { Model::legionProxy()->getLegionDetail(make<Legion>(1, "")); }),
    byProxy("leagueService.getFriendListios",    [] { Model::friendProxy()->getAllFriendList(); }),
    byProxy("leagueService.getFriendMessage",    [] { Model::friendProxy()->getFriendNews(1); }),
    byProxy("leagueService.getFriendMessageRow", [] { Model::friendProxy()->getReportList(1); }),
};

// A new table must be entered here, or `areas()` will not show it. `Tutorial` alone sets the third
// field.
constexpr Area Areas[] = {
    {"Login", LoginTargets},
    {"Commander", CommanderTargets},
    {"Construction", ConstructionTargets},
    {"Queue", QueueTargets},
    {"Workshop", WorkshopTargets},
    {"Planets", PlanetsTargets},
    {"Market", MarketTargets},
    {"Insurance", InsuranceTargets},
    {"Shops", ShopsTargets},
    {"Galaxy", GalaxyTargets},
    {"Fleets", FleetsTargets},
    {"Reports", ReportsTargets},
    {"NebulaWar", NebulaWarTargets},
    {"NebulaBattles", NebulaBattlesTargets},
    {"LegionEntry", LegionEntryTargets},
    {"LegionMembers", LegionMembersTargets},
    {"LegionMedals", LegionMedalsTargets},
    {"LegionOffice", LegionOfficeTargets},
    {"Mail", MailTargets},
    {"Friends", FriendsTargets},
    {"Strangers", StrangersTargets},
    {"ChatAndRanks", ChatAndRanksTargets},
    {"Tasks", TasksTargets},
    {"Tutorial", TutorialTargets, true},
    {"WithoutScreen", WithoutScreenTargets},
};
// clang-format on

} // namespace

// The span refers to constant data that lives as long as the program, so callers may keep it, and
// the areas come in the order written above.
std::span<const Area> areas()
{
    return Areas;
}

} // namespace quarn::test
