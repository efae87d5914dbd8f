/*
 * Pairs notification names with the screen classes that they open, in one table grouped by area of
 * the game. The View's constructor reads it, registers every pair and listens to the names, except
 * for three legion screens that wait for the answer to a query. From then on, a notification with
 * a listed name makes the View look up the screen, put it on its stack and hand it the
 * notification. A sender therefore needs to know only the name and not the class. Nothing is
 * stored here: each call builds a new list.
 */
#include "game/ScreenRoutes.h"

#include "game/sdk/ISDK.h"
#include "game/view/recharge/RechargeMediator.h"

// Construction
#include "game/view/build/ArmyDetail.h"
#include "game/view/build/BuildDetail.h"
#include "game/view/build/China.h"
#include "game/view/build/Speed.h"

// Planets and the commander
#include "game/view/player/ChangePhoto.h"
#include "game/view/player/PlayerInfo.h"
#include "game/view/player/Vip.h"
#include "game/view/star/BuyAssets.h"
#include "game/view/star/BuyMoon.h"
#include "game/view/star/ChangeAssets.h"
#include "game/view/star/ChangeStarName.h"
#include "game/view/star/ChangeStarSize.h"
#include "game/view/star/ChangeStarType.h"
#include "game/view/star/CoverStar.h"
#include "game/view/star/DeleteStar.h"
#include "game/view/star/MoveStar.h"
#include "game/view/star/StarDetailInfo.h"
#include "game/view/star/StarShell.h"

// Markets
#include "game/view/shop/BuyMedal.h"
#include "game/view/shop/DuiHuan.h"
#include "game/view/shop/Kaogu.h"
#include "game/view/shop/Libao.h"
#include "game/view/shop/Market.h"
#include "game/view/trade/BuyPartsCell.h"
#include "game/view/trade/ClaimAssets.h"
#include "game/view/trade/Claims.h"
#include "game/view/trade/TradeList.h"

// Fleets and the galaxy
#include "game/view/battle/Battle.h"
#include "game/view/battle/BattleSense.h"
#include "game/view/battle/NebulaBattle.h"
#include "game/view/event/EventDetail.h"
#include "game/view/event/EventList.h"
#include "game/view/map/Map.h"
#include "game/view/map/MapDetail.h"
#include "game/view/map/NotePosition.h"

// Reports and the nebula war
#include "game/view/nebula/NationDetail.h"
#include "game/view/nebula/NebulaBattleInfoList.h"
#include "game/view/nebula/NebulaDetail.h"
#include "game/view/nebula/NebulaMap.h"
#include "game/view/nebula/NebulaZhengduo.h"
#include "game/view/nebula/ShengWang.h"
#include "game/view/report/ReportArmyDetail.h"
#include "game/view/report/ReportDetail.h"
#include "game/view/report/ReportList.h"

// The workshop
#include "game/view/upgrade/UpgradeArmy.h"

// Legions
#include "game/view/legion/CreateLegion.h"
#include "game/view/legion/LegionList.h"
#include "game/view/legion/LegionMain.h"
#include "game/view/legion/WaitForCheck.h"

// Mail, friends, chat and rankings
#include "game/view/chat/ChatDetail.h"
#include "game/view/friend/FriendDetail.h"
#include "game/view/friend/FriendManager.h"
#include "game/view/mail/MailDetail.h"
#include "game/view/mail/MailList.h"
#include "game/view/mail/WriteMail.h"
#include "game/view/rank/RankDetail.h"
#include "game/view/rank/RankList.h"

// Tasks
#include "game/view/achievement/AchievementList.h"
#include "game/view/task/Daily.h"
#include "game/view/task/TaskDetail.h"

namespace quarn {

// Reads `Constants::SDK` without a null check, so the edition must be stored there first;
// `Quarn::start` does that before it makes the View. The login row is the only one whose class is
// chosen at run time: with `Ruvo` as the edition it is `LoginLite`. The choice is made during the
// call, so an edition set later does not change the login screen of a View that already exists.
// The names are string views, so the text behind them must outlive the list.
std::vector<ScreenRoute> screenRoutes()
{
    // A new screen needs its header above and a row here; the View then opens it without a change
    // of its own. Use each name once, as the View finds a screen by its name alone. Names that the
    // View handles itself, such as `DO_MAIN`, `DO_CLOSE` and `DO_LEGION`, have no row. `DO_LEGION`
    // starts a query, whose answer leads to `DO_LEGION_CREATE`, `DO_LEGION_VIEWCHECK` or
    // `DO_LEGION_VIEW`; these need their rows for the lookup although the View does not listen to
    // them. `DO_LEGION_LIST` opens directly, like the other screens.
    return {
        {Constants::DO_LOGIN, Constants::SDK->getLoginClass()},
        {Constants::DO_RECHARGE, mediatorClass<RechargeMediator>()},

        // Construction
        {Constants::DO_BUILDDETAIL, mediatorClass<BuildDetail>()},
        {Constants::DO_ARMYDETAIL, mediatorClass<ArmyDetail>()},
        {Constants::DO_SPEED, mediatorClass<Speed>()},
        {Constants::DO_CHINA, mediatorClass<China>()},

        // Planets and the commander
        {Constants::DO_STARDETAIL, mediatorClass<StarDetailInfo>()},
        {Constants::DO_STARSHELL, mediatorClass<StarShell>()},
        {Constants::DO_COVERSTAR, mediatorClass<CoverStar>()},
        {Constants::DO_MOVESTAR, mediatorClass<MoveStar>()},
        {Constants::DO_CHANGESTARNAME, mediatorClass<ChangeStarName>()},
        {Constants::DO_CHANGESTARSIZE, mediatorClass<ChangeStarSize>()},
        {Constants::DO_CHANGESTARTYPE, mediatorClass<ChangeStarType>()},
        {Constants::DO_DELETESTAR, mediatorClass<DeleteStar>()},
        {Constants::DO_BUYMOON, mediatorClass<BuyMoon>()},
        {Constants::DO_BUYASSETS, mediatorClass<BuyAssets>()},
        {Constants::DO_CHANGEASSETS, mediatorClass<ChangeAssets>()},
        {Constants::DO_PLAYERINFO, mediatorClass<PlayerInfo>()},
        {Constants::DO_CHANGEPHOTO, mediatorClass<ChangePhoto>()},
        {Constants::DO_VIP, mediatorClass<Vip>()},

        // Markets
        {Constants::DO_TRADE, mediatorClass<TradeList>()},
        {Constants::DO_BUYPARTSCELL, mediatorClass<BuyPartsCell>()},
        {Constants::DO_CLAIMASSETS, mediatorClass<ClaimAssets>()},
        {Constants::DO_CLAIMS, mediatorClass<Claims>()},
        {Constants::DO_MARKET, mediatorClass<Market>()},
        {Constants::DO_KAOGU, mediatorClass<Kaogu>()},
        {Constants::DO_LIBAO, mediatorClass<Libao>()},
        {Constants::DO_DUIHUAN, mediatorClass<DuiHuan>()},
        {Constants::DO_BUYMEDAL, mediatorClass<BuyMedal>()},

        // Fleets and the galaxy
        {Constants::DO_MAP, mediatorClass<Map>()},
        {Constants::DO_MAPDETAIL, mediatorClass<MapDetail>()},
        {Constants::DO_POSITION, mediatorClass<NotePosition>()},
        {Constants::DO_BATTLE, mediatorClass<Battle>()},
        {Constants::DO_SENSE, mediatorClass<BattleSense>()},
        {Constants::DO_NEBULABATTLE, mediatorClass<NebulaBattle>()},
        {Constants::DO_EVENT, mediatorClass<EventList>()},
        {Constants::DO_EVENTDETAIL, mediatorClass<EventDetail>()},

        // Reports and the nebula war
        {Constants::DO_REPORT, mediatorClass<ReportList>()},
        {Constants::DO_REPORTDETAIL, mediatorClass<ReportDetail>()},
        {Constants::DO_REPORTARMYDETAIL, mediatorClass<ReportArmyDetail>()},
        {Constants::DO_NEBULA, mediatorClass<NebulaMap>()},
        {Constants::DO_NEBULADETAIL, mediatorClass<NebulaDetail>()},
        {Constants::DO_NEBULAZHENGDUO, mediatorClass<NebulaZhengduo>()},
        {Constants::DO_NEBULALIST, mediatorClass<NebulaBattleInfoList>()},
        {Constants::DO_NATIONDETAIL, mediatorClass<NationDetail>()},
        {Constants::DO_SHENGWANG, mediatorClass<ShengWang>()},

        // The workshop
        {Constants::DO_UPGRADEARMY, mediatorClass<UpgradeArmy>()},

        // Legions
        {Constants::DO_LEGION_CREATE, mediatorClass<CreateLegion>()},
        {Constants::DO_LEGION_LIST, mediatorClass<LegionList>()},
        {Constants::DO_LEGION_VIEWCHECK, mediatorClass<WaitForCheck>()},
        {Constants::DO_LEGION_VIEW, mediatorClass<LegionMain>()},

        // Mail, friends, chat and rankings
        {Constants::DO_MAIL, mediatorClass<MailList>()},
        {Constants::DO_MAILDETAIL, mediatorClass<MailDetail>()},
        {Constants::DO_WRITEMAIL, mediatorClass<WriteMail>()},
        {Constants::DO_FRIEND, mediatorClass<FriendManager>()},
        {Constants::DO_FRIENDDETAIL, mediatorClass<FriendDetail>()},
        {Constants::DO_CHAT, mediatorClass<ChatDetail>()},
        {Constants::DO_RANK, mediatorClass<RankList>()},
        {Constants::DO_RANKDETAIL, mediatorClass<RankDetail>()},

        // Tasks
        {Constants::DO_DAILY, mediatorClass<Daily>()},
        {Constants::DO_TASKDETAIL, mediatorClass<TaskDetail>()},
        {Constants::DO_ACHIEVEMENT, mediatorClass<AchievementList>()},
    };
}

} // namespace quarn
