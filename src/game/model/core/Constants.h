/*
 * Gathers what the rest of the client shares by name: fixed values, a few global variables, the
 * messages that open screens, and functions that compose picture paths. The variables are plain
 * mutable globals that start out null or empty, so code that reads them has to run after the step
 * that sets them, start-up or login. Screen names are compile-time texts; sender and receiver meet
 * only if both use the same text, which is why they should go through these constants.
 */
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// Declarations are enough because the functions below take pointers. A caller that passes a
// `Fleet*` where an `Army*` is wanted needs the full class, since the conversion depends on its
// base.
class Army;
class ArmyParts;
class Building;
class Fleet;
class Guard;
class ISDK;
class Tech;

/// The client's fixed vocabulary, the few values that start-up and login leave for everyone, and the paths of pictures.
class Constants {
public:
    // Everything here is static, so no object is ever needed.
    Constants() = delete;

    // This is text, and comparing it as text goes character by character: `1.0.0.0.999` would rank
    // above `1.0.0.0.1000`. Ordering versions needs the parts as numbers.
    static constexpr std::string_view VERSION = "1.0.0.0.1000";
    static constexpr std::string_view ASSETS_URL = "";

    static constexpr std::string_view PLATFORM_PC = "PC";
    // The spelling counts: a comparison with `IOS` or `iOS` fails.
    static constexpr std::string_view PLATFORM_IOS = "Ios";
    static constexpr std::string_view PLATFORM_ANDROID = "Android";

    /// The operators that distribute the game.
    static constexpr int OP_BELK = 0;
    static constexpr int OP_MIREL = 1;
    static constexpr int OP_RUVO = 2;
    static constexpr int OP_VARNIX = 3;
    static constexpr int OP_CORVEL = 4;

    /// The bounds of galaxies (x) and solar systems (y).
    static constexpr int MIN_X = 1;
    static constexpr int MAX_X = 99;
    static constexpr int MIN_Y = 1;
    static constexpr int MAX_Y = 999;

    // Set at start-up.
    static inline ISDK* SDK = nullptr;
    // `inline` gives the whole program one variable, though many sources include this header. The
    // same holds for the other variables here.
    static inline std::string PLATFORM_ID;
    static inline std::string SOCKETIP;

    // Set at login.
    static inline std::string LOGIN_NAME;
    // Held as text, like the server's id below, so a numeric use has to convert it first.
    static inline std::string LOGIN_ID; ///< The account's user id.
    static inline std::string SERVER_ID;
    static inline std::string SERVER_URL;
    static inline std::string GAME_ID; ///< The commander's name.

    // A screen is opened by sending its name on the bus, with what it is to show as the body.

    // Main screen and shell
    static constexpr std::string_view DO_MAIN = "doMain";
    // The text is not always the constant's name in another spelling: this one is `doBuild`, not
    // `doBuilding`. Send the constant, not a text derived from its name.
    static constexpr std::string_view DO_BUILDING = "doBuild";
    static constexpr std::string_view DO_TECH = "doTech";
    static constexpr std::string_view DO_FLEET = "doFleet";
    static constexpr std::string_view DO_GUARD = "doGuard";
    static constexpr std::string_view DO_FRIEND = "doFriend";
    static constexpr std::string_view DO_CLOSE = "doClose";
    // A message name; it shares only its spelling with the `doLogin` methods of the proxies, which
    // take a snapshot.
    static constexpr std::string_view DO_LOGIN = "doLogin";

    // Construction
    static constexpr std::string_view DO_BUILDDETAIL = "doBuildDetail";
    static constexpr std::string_view DO_ARMYDETAIL = "doArmyDetail";
    static constexpr std::string_view DO_UPGRADEARMY = "doUpgradeArmy";
    static constexpr std::string_view DO_ROW = "doRow";

    // Map, battle, events and reports
    static constexpr std::string_view DO_MAP = "doMap";
    static constexpr std::string_view DO_MAPDETAIL = "doMapDetail";
    static constexpr std::string_view DO_POSITION = "doPosition";
    static constexpr std::string_view DO_BATTLE = "doBattle";
    static constexpr std::string_view DO_SENSE = "doSense";
    static constexpr std::string_view DO_EVENT = "doEvent";
    // The capitals at the end are part of the name, and `doEventDetail` would not match it.
    static constexpr std::string_view DO_EVENTDETAIL = "doEventDETAIL";
    static constexpr std::string_view DO_REPORT = "doReport";
    static constexpr std::string_view DO_REPORTDETAIL = "doReportDetail";
    static constexpr std::string_view DO_REPORTARMYDETAIL = "doReportArmyDetail";

    // Mail, trade, rank and tasks
    static constexpr std::string_view DO_MAIL = "doMail";
    static constexpr std::string_view DO_MAILDETAIL = "doMailDetail";
    static constexpr std::string_view DO_WRITEMAIL = "doWriteMail";
    static constexpr std::string_view DO_TRADE = "doTrade";
    static constexpr std::string_view DO_RANK = "doRank";
    static constexpr std::string_view DO_RANKDETAIL = "doRankDetail";
    static constexpr std::string_view DO_DAILY = "doDaily";
    static constexpr std::string_view DO_TASKDETAIL = "doTaskDetail";
    static constexpr std::string_view DO_ACHIEVEMENT = "doAchievement";

    // Legion and friends
    static constexpr std::string_view DO_LEGION = "doLegion";
    static constexpr std::string_view DO_LEGION_CREATE = "doLegionCreate";
    static constexpr std::string_view DO_LEGION_VIEWCHECK = "doLegionViewCheck";
    static constexpr std::string_view DO_LEGION_VIEW = "doLegionView";
    static constexpr std::string_view DO_LEGION_LIST = "doLegionList";
    // The same text as `DO_FRIEND`, so the two are one message: a receiver cannot tell which
    // constant was sent, and they cannot be given separate handlers by name.
    static constexpr std::string_view DO_FRIENDMANAGER = "doFriend";
    static constexpr std::string_view DO_FRIENDDETAIL = "doFriendDetail";

    // Nebula war
    static constexpr std::string_view DO_NEBULA = "doNebula";
    static constexpr std::string_view DO_NATIONDETAIL = "doNationDetail";
    static constexpr std::string_view DO_SHENGWANG = "doShengWang";
    static constexpr std::string_view DO_NEBULADETAIL = "doNebulaDetail";
    static constexpr std::string_view DO_NEBULAZHENGDUO = "doNebulaZhengduo";
    static constexpr std::string_view DO_NEBULABATTLE = "doNebulaBattle";
    static constexpr std::string_view DO_NEBULABATTLEINFO = "doNebulaBattleInfo";

    // Commander, planet and paid actions
    static constexpr std::string_view DO_PLAYERINFO = "doPlayerInfo";
    static constexpr std::string_view DO_VIP = "doVip";
    static constexpr std::string_view DO_MARKET = "doMarket";
    static constexpr std::string_view DO_KAOGU = "doKaogu";
    static constexpr std::string_view DO_LIBAO = "doLibao";
    static constexpr std::string_view DO_DUIHUAN = "doDuiHuan";
    static constexpr std::string_view DO_STARDETAIL = "doStarDetail";
    static constexpr std::string_view DO_CHANGESTARNAME = "doChangeStarName";
    static constexpr std::string_view DO_CHANGESTARSIZE = "doChangeStarSize";
    static constexpr std::string_view DO_CHANGESTARTYPE = "doChangeStarType";
    static constexpr std::string_view DO_MOVESTAR = "doMoveStar";
    static constexpr std::string_view DO_COVERSTAR = "doCoverStar";
    static constexpr std::string_view DO_STARSHELL = "doStarShell";
    static constexpr std::string_view DO_CHINA = "doChina";
    static constexpr std::string_view DO_BUYMOON = "doBuyMoon";
    static constexpr std::string_view DO_BUYASSETS = "doBuyAssets";
    static constexpr std::string_view DO_BUYPARTSCELL = "doBuyPartsCell";
    static constexpr std::string_view DO_DELETESTAR = "doDeleteStar";
    static constexpr std::string_view DO_CLAIMS = "doClaims";
    static constexpr std::string_view DO_BUYMEDAL = "doBuyMedal";
    static constexpr std::string_view DO_CHANGEASSETS = "doChangeAssets";
    static constexpr std::string_view DO_CLAIMASSETS = "doClaimAssets";
    static constexpr std::string_view DO_SPEED = "doSpeed";
    static constexpr std::string_view DO_RECHARGE = "doRecharge";

    // Chat, lists and the rest
    static constexpr std::string_view DO_CHAT = "doChat";
    // This name and the next have an underscore after `do`, unlike those above.
    static constexpr std::string_view DO_NEBULALIST = "do_NebulaList";
    static constexpr std::string_view DO_CHANGEPHOTO = "do_ChangePhoto";
    static constexpr std::string_view DO_FORUM = "doForum";
    static constexpr std::string_view DO_BUILDLINK = "doBuildLink";
    // Has no `do` at the front, so a test for that prefix would miss it.
    static constexpr std::string_view REGISTER_END = "registerEnd";
    // The text equals the constant's own name, and differs from `DO_CLOSE`, whose text is
    // `doClose`.
    static constexpr std::string_view DO_CLOSECHAT = "DO_CLOSECHAT";

    /// Picture paths; empty for no record. `size` is a folder: "78" for details, "png" for lists, "50" for small cells.
    static std::string getPartsIconPath(const ArmyParts* parts);
    // Takes a number instead of a record, so there is no empty case: each index gives a path, as 7
    // gives `assets/player/p_7.jpg`.
    static std::string getPlayerIconPath(int index);
    // `size` goes into the path unchanged and unchecked: id 4 with `78` gives
    // `assets/build/78/b_4.png`.
    static std::string getBuildingIconPath(const Building* building, std::string_view size);
    // Built like a building's path, with its own folder and letter: id 4 with `png` gives
    // `assets/tech/png/t_4.png`.
    static std::string getTechIconPath(const Tech* tech, std::string_view size);
    // This and the next forward to `getArmyIconPath`, which picks folder and letter by the army's
    // type id, so a change to the naming belongs there.
    static std::string getFleetIconPath(const Fleet* fleet, std::string_view size);
    static std::string getGuardIconPath(const Guard* guard, std::string_view size);
    /// For a ship or a defence, whichever it is.
    static std::string getArmyIconPath(const Army* army, std::string_view size);
};

} // namespace quarn
