/*
 * Holds two tables of named scripts for moving through the game's screens: Roads lead to a screen,
 * and Errands do something whose result a road may need. Steps are separated by semicolons, and
 * the tables refer to each other by name. A step such as "@Map" names an entry of Roads, and
 * "after founding" names an entry of Errands. Because these links are plain text, the compiler
 * does not notice a misspelt or renamed one; whoever renames an entry must search both tables for
 * its name.
 */
#include "play/Roads.h"

namespace quarn::test {

namespace {

// clang-format off
constexpr Road Errands[] = {
    {"ordering",  "facility 0 晶体矿场; updateBtn; facility 1 激光技术; updateBtn; @ArmyDetail; buildBtn"},
    {"selling",   "@Trade-sell-shards; sellBtn"},
    {"insuring",  "@Trade-insurance-plans; Trade_BuyInsuranceCboMC/1; doBtn"},
    {"marking",   "@MapDetail; addBtn"},
    {"setting-out", "@MapDetail; attackBtn; fill amountInput 10; speedPercentCbo; btn9; battleBtn"},
    {"probing",   "@MapDetail-npc; detectBtn; fill amountInput 3; battleBtn; skip 30000"},
    {"attacking", "@MapDetail-npc; attackBtn; fill amountInput 200; battleBtn; skip 30000"},
    {"recycling", "@MapDetail-npc; recycleBtn; fill amountInput 5; battleBtn; skip 30000"},
    {"applying",  "@LegionList; applyBtn"},
    {"founding",  "menu 军团; ?Legion_WaitForCheckMC/cancelBtn; createBtn; fill input 曙光远征军; createBtn"},
    {"bidding",   "@NebulaZhengduo; fill inputTxt 2000; doBtn; skip 60000"},
};

// Many roads extend another one instead of repeating its steps, so an edit to a short road such as
// "Map" or "NebulaMap" changes all that build on it. The number after "facility" follows the
// console tabs at the top: 0 for buildings, 1 for techs, 2 for ships and 3 for defences. Indices
// in brackets start at zero, so Map_CellMC[5] is the sixth cell, the one that
// FleetTest::openSlot(6) taps. The Chinese words are names and labels from the game or text to
// type in, and have to stay exactly as they are.
constexpr Road Roads[] = {
    {"Main-buildings", "console/tab0"},
    {"Main-techs",     "console/tab1"},
    {"Main-ships",     "console/tab2"},
    {"Main-defences",  "console/tab3"},
    {"Recharge",       "chargeBtn"},

    {"BuildDetail",        "facility 0 金属矿场"},
    {"BuildDetail-tech",   "facility 1 能量技术"},
    {"China",              "@BuildDetail; destroyBtn"},
    {"ArmyDetail",         "facility 2 护卫舰; fill inputTxt 2000"},
    {"ArmyDetail-defence", "facility 3 火箭发射台"},
    {"Speed",              "after ordering; buildList/c0"},

    {"UpgradeArmy-refit",      "facility 2 驱逐舰; updateBtn; UpgradeArmy_MC/tab0"},
    {"UpgradeArmy-strengthen", "@UpgradeArmy-refit; UpgradeArmy_MC/tab1"},
    {"UpgradeArmy-compose",    "@UpgradeArmy-refit; UpgradeArmy_MC/tab2; UpgradeArmy_PartsCellMC[0]"},
    {"UpgradeArmy-downgrade",  "@UpgradeArmy-refit; UpgradeArmy_MC/tab3; UpgradeArmy_PartsCellMC[11]"},

    {"StarDetailInfo",         "starBtn"},
    {"StarDetailInfo-planets", "starBtn; endLocCbo"},
    {"StarShell",              "starBtn; shellBtn"},
    {"CoverStar",              "starBtn; coverBtn"},
    {"MoveStar",               "starBtn; moveBtn"},
    {"ChangeStarName",         "starBtn; changeNameBtn"},
    {"ChangeStarSize",         "starBtn; sizeBtn"},
    {"ChangeStarType",         "starBtn; changeTypeBtn"},
    {"BuyAssets",              "starBtn; buyBtn"},
    {"ChangeAssets",           "starBtn; changeBtn"},
    {"DeleteStar",             "@StarDetailInfo-planets; StarDetail_ColonizeCboMC/1; giveupBtn"},
    {"StarDetailInfo-home",    "@StarDetailInfo-planets; StarDetail_ColonizeCboMC/0"},

    {"PlayerInfo",    "playerBtn"},
    {"ChangePhoto",   "playerBtn; iconBtn"},
    {"ChangePhoto-2", "@ChangePhoto; chnBtn2"},
    {"DuiHuan",       "playerBtn; duihuanBtn"},
    {"Vip",           "vipBtn"},
    {"Vip-1",         "vipBtn; tab0"},
    {"Vip-2",         "vipBtn; tab1"},
    {"Vip-3",         "vipBtn; tab2"},

    {"Trade-buy-parts",       "menu 市场; Trade_MC/tab/2"},
    {"Trade-buy-shards",      "menu 市场; Trade_MC/tab/0; fill suipianTxt 3"},
    {"Trade-sell-shards",     "menu 市场; Trade_MC/tab/1; fill suipianTxt 7; fill xingheTxt 1000"},
    {"Trade-sell-parts",      "menu 市场; Trade_MC/tab/3; Trade_PartsCellMC[0]"},
    {"Trade-insurance",       "menu 市场; Trade_MC/tab/4"},
    {"Trade-insurance-plans", "@Trade-insurance; cbo"},
    {"Trade-own-offers",      "after selling; menu 市场; Trade_MC/tab/5"},
    {"BuyPartsCell",          "menu 市场; Trade_MC/tab/3; ?nextBtn; ?nextBtn; ?nextBtn; skip 500; Trade_PartsCellMC[14]"},
    {"ClaimAssets",           "after insuring; starBtn; claimeBtn"},
    {"Market",                "menu 兑换"},
    {"Kaogu",                 "menu 考古"},
    {"Libao",                 "menu 礼包"},

    {"Map",             "menu 星系图"},
    {"MapDetail",       "@Map; Map_CellMC[1]"},
    {"MapDetail-empty", "@Map; Map_CellMC[2]"},
    {"MapDetail-npc",   "@Map; Map_CellMC[5]"},
    {"BuyMoon",         "@Map; Map_CellMC[4]; moonBtn"},
    {"NotePosition",    "after marking; menu 位标"},
    {"Battle",          "@Map; Map_CellMC[0]; transportBtn; ?loadAmountMC/doBtn; fill amountInput 250"},
    {"Battle-cargo",    "@Battle; loadAmountBtn"},
    {"Battle-kinds",    "@MapDetail; attackBtn; ?loadAmountMC/doBtn; battleTypeCbo"},

    {"EventList-own",     "after setting-out; eventBtn; tab0"},
    {"EventList-hostile", "eventBtn; tab1"},
    {"EventList-friends", "eventBtn; tab2"},
    {"EventDetail",       "@EventList-own; Event_CellMC"},
    {"BattleSense",       "after setting-out; @MapDetail; senseBtn; Sense_MC/senseBtn"},

    {"ReportList-battles",    "after attacking; reportBtn; tab0"},
    {"ReportList-probes",     "after probing; reportBtn; tab1"},
    {"ReportList-others",     "after recycling; reportBtn; tab2"},
    {"ReportList-nebulae",    "reportBtn; tab3"},
    {"ReportDetail-battle",   "@ReportList-battles; Report_CellMC"},
    {"ReportArmyDetail",      "@ReportDetail-battle; a0"},
    {"Claims",                "after insuring; @ReportDetail-battle; insuranceBtn"},
    {"ReportDetail-probe",    "@ReportList-probes; Report_CellMC"},
    {"ReportDetail-techs",    "@ReportDetail-probe; tab1"},
    {"ReportDetail-ships",    "@ReportDetail-probe; tab2"},
    {"ReportDetail-defences", "@ReportDetail-probe; tab3"},
    {"ReportDetail-text",     "@ReportList-others; Report_CellMC"},

    {"CreateLegion",             "menu 军团"},
    {"CreateLegion-name",        "menu 军团; createBtn; fill input 曙光远征军"},
    {"LegionList",               "menu 军团; ?create/cancelBtn; listBtn"},
    {"WaitForCheck",             "after applying; menu 军团"},
    {"LegionMain",               "after founding; menu 军团"},
    {"LegionMain-own",           "@LegionMain; Legion_ViewMC/tab1"},
    {"LegionMain-members",       "@LegionMain; Legion_ViewMC/tab2"},
    {"LegionMain-donation",      "@LegionMain; Legion_ViewMC/tab3"},
    {"LegionMain-upgrade",       "@LegionMain; Legion_ViewMC/tab4"},
    {"LegionMain-applications",  "@LegionMain; Legion_ViewMC/tab5"},
    {"LegionMain-announcements", "@LegionMain; Legion_ViewMC/tab6"},
    {"BuyMedal",                 "@LegionMain-donation; buyBtn"},

    {"NebulaMap",              "menu 星云"},
    {"NebulaBattle-raid",      "@NebulaMap; NebulaSingleMCCell[0]"},
    {"NebulaBattle-rules",     "@NebulaBattle-raid; guizeBtn"},
    {"NebulaDetail-bidding",   "after founding; @NebulaMap; n9"},
    {"NebulaDetail-rules",     "@NebulaDetail-bidding; guizeBtn"},
    {"NebulaZhengduo",         "@NebulaDetail-bidding; ?guize/closeBtn; startBtn"},
    {"NebulaDetail-mustering", "@NebulaMap; fill xInput/content 2; =海盗据点; n9"},
    {"NebulaBattleInfoList",   "@NebulaMap; fill xInput/content 3; =海盗据点; n9"},
    {"ReportDetail-round",     "@ReportList-nebulae; Report_CellMC; Nebula_ReportInfoCellMC"},
    {"NebulaDetail-mining",    "@NebulaMap; fill xInput/content 4; =海盗据点; n9"},
    {"NebulaBattle-mining",    "@NebulaDetail-mining; mineBtn; ?guize/closeBtn"},
    {"NationDetail",           "@NebulaMap; btn1"},
    {"ShengWang",              "@NationDetail; swBtn"},

    {"MailList",             "Main_MC/mailBtn"},
    {"MailDetail",           "@MailList; Mail_CellMC"},
    {"WriteMail",            "@MailList; writeBtn"},
    {"Friends",              "menu 好友; tab0"},
    {"Friends-requests",     "menu 好友; tab1"},
    {"Friends-blocked",      "menu 好友; tab2"},
    {"Friends-search",       "menu 好友; tab3; fill searchPanel/txt 星; searchBtn"},
    {"FriendDetail",         "@Friends; Friend_ListCellMC"},
    {"FriendDetail-reports", "@FriendDetail; tab1"},
    {"ChatDetail",           "Main_MC/chatBtn"},
    {"RankList",             "menu 排名"},
    {"RankList-development", "@RankList; tab1"},
    {"RankList-battle",      "@RankList; tab2"},
    {"RankList-legions",     "@RankList; tab3"},
    {"RankDetail",           "@RankList; Rank_CellMC"},

    {"Daily",               "menu 每日"},
    {"AchievementList",     "menu 成就"},
    {"AchievementList-tip", "@AchievementList; c0/a0"},

    {"Logout",        "pauseBtn"},
    {"Login",         "@Logout; OK"},
    {"Login-servers", "@Login; serverBtn"},
};
// clang-format on

} // namespace

// The span looks straight into the constant array, so it stays valid for the whole run and keeps
// the order of the table. An entry may stand before or after the ones it names. To see what a road
// depends on, follow its links back: "ReportArmyDetail" names "ReportDetail-battle", which names
// "ReportList-battles", which comes after the errand "attacking", which names "MapDetail-npc" and
// through it "Map". A change to any of these can therefore show up as a failure in the report
// screens.
std::span<const Road> roads()
{
    return Roads;
}

// No errand names another errand directly, but one can depend on another through a road. "bidding"
// names "NebulaZhengduo", which names "NebulaDetail-bidding", which comes after "founding", so the
// bid rests on a legion founded earlier. The links in the two tables form no ring, and new entries
// must keep it so, since a ring would have no first step. "founding" also allows for an earlier
// "applying": its step with a question mark concerns the cancel button of a waiting application,
// which is there only if one was made.
std::span<const Road> errands()
{
    return Errands;
}

} // namespace quarn::test
