#pragma once

#include "game/model/PagedResult.h"
#include "game/model/RemoteProxy.h"
#include "game/model/core/Insurance.h"
#include "game/model/core/Player.h"
#include "game/model/core/Star.h"
#include "game/model/core/Trade.h"

namespace quarn {

class Report;

/// The planets of a stretch of space, each at its position less one; the gaps are null.
struct SpaceMap {
    std::vector<Ref<Star>> list;
    bool deposite = false;
};

struct VipInfo {
    int level = 0;
    int pay = 0;
    std::string time;
};

/// The shard market: its average price and the commander's own offers.
struct TradeInfo {
    double average = 0;
    std::vector<Ref<Trade>> data;
};

/// The terms of the reputation exchange: two bonuses in the server's words, and the reputation for one unit.
struct ShengWangValue {
    std::string add1;
    std::string add2;
    double ratio = 0;
};

/// Owns the commander, the eight planet slots and the current planet, and carries the operations on planets, the star
/// map, the bag, the market, reputation and insurance.
class StarProxy : public RemoteProxy {
public:
    static constexpr std::string_view CHANGESTARSUCCESS = "com.vorn.quarn.model.StarProxy.changeStarSuccess";

    /// `std::vector<Ref<Star>>`: the eight positions of a system.
    static constexpr std::string_view GETSTARCOMPLETED = "com.vorn.quarn.model.StarProxy.getStarCompleted";
    static constexpr std::string_view GETSTARFAILED = "com.vorn.quarn.model.StarProxy.getStarFailed";

    /// `Star`: the renamed planet.
    static constexpr std::string_view CHANGENAMESUCCESS = "com.vorn.quarn.model.StarProxy.changeNameSuccess";
    static constexpr std::string_view CHANGENAMEFAILED = "com.vorn.quarn.model.StarProxy.changeNameFailed";

    /// `Star`: the main planet.
    static constexpr std::string_view DELETESUCCESS = "com.vorn.quarn.model.StarProxy.deleteSuccess";
    static constexpr std::string_view DELETEFAILED = "com.vorn.quarn.model.StarProxy.deleteFailed";

    /// `std::vector<Ref<Star>>`, each with its detail info.
    static constexpr std::string_view GETDETAILCOMPLETED = "com.vorn.quarn.model.StarProxy.getDetailCompleted";
    static constexpr std::string_view GETDETAILFAILED = "com.vorn.quarn.model.StarProxy.getDetailFailed";

    static constexpr std::string_view MOVESUCCESS = "com.vorn.quarn.model.StarProxy.moveSuccess";
    static constexpr std::string_view MOVEFAILED = "com.vorn.quarn.model.StarProxy.moveFailed";

    static constexpr std::string_view CHANGESIZESUCCESS = "com.vorn.quarn.model.StarProxy.changeSizeSuccess";
    static constexpr std::string_view CHANGESIZEFAILED = "com.vorn.quarn.model.StarProxy.changeSizeFailed";

    static constexpr std::string_view CHANGETYPESUCCESS = "com.vorn.quarn.model.StarProxy.changeTypeSuccess";
    static constexpr std::string_view CHANGETYPEFAILED = "com.vorn.quarn.model.StarProxy.changeTypeFailed";

    static constexpr std::string_view CHANGEPICSUCCESS = "com.vorn.quarn.model.StarProxy.changePicSuccess";
    static constexpr std::string_view CHANGEPICFAILED = "com.vorn.quarn.model.StarProxy.changePicFailed";

    static constexpr std::string_view COVERSUCCESS = "com.vorn.quarn.model.StarProxy.coverSuccess";
    static constexpr std::string_view COVERFAILED = "com.vorn.quarn.model.StarProxy.coverFailed";

    static constexpr std::string_view BUYASSETSSUCCESS = "com.vorn.quarn.model.StarProxy.buyAssetsSuccess";
    static constexpr std::string_view BUYASSETSFAILED = "com.vorn.quarn.model.StarProxy.buyAssetsFailed";

    static constexpr std::string_view CHANGEASSETSSUCCESS = "com.vorn.quarn.model.StarProxy.changeAssetsSuccess";
    static constexpr std::string_view CHANGEASSETSFAILED = "com.vorn.quarn.model.StarProxy.changeAssetsFailed";

    /// `std::string`: the seconds left, as the server wrote them.
    static constexpr std::string_view GETSHELLTIMESUCCESS = "com.vorn.quarn.model.StarProxy.getShellTimeSuccess";
    static constexpr std::string_view GETSHELLTIMEFAILED = "com.vorn.quarn.model.StarProxy.getShellTimeFailed";

    static constexpr std::string_view SHELLSUCCESS = "com.vorn.quarn.model.StarProxy.shellSuccess";
    static constexpr std::string_view SHELLFAILED = "com.vorn.quarn.model.StarProxy.shellFailed";

    static constexpr std::string_view BUYMOONSUCCESS = "com.vorn.quarn.model.StarProxy.buyMoonSuccess";
    static constexpr std::string_view BUYMOONFAILED = "com.vorn.quarn.model.StarProxy.buyMooneFailed";

    static constexpr std::string_view ADDPOPULATIONSUCCESS = "com.vorn.quarn.model.StarProxy.addPopulationSuccess";
    static constexpr std::string_view ADDPOPULATIONFAILED = "com.vorn.quarn.model.StarProxy.addPopulationFailed";

    /// `SpaceMap`
    static constexpr std::string_view GETSPACECOMPLETED = "com.vorn.quarn.model.StarProxy.getSpaceCompleted";
    static constexpr std::string_view GETSPACEFAILED = "com.vorn.quarn.model.StarProxy.getSpaceFailed";

    /// `std::string`: the server's message.
    static constexpr std::string_view TREASURESUCCESS = "com.vorn.quarn.model.StarProxy.treasureSuccess";
    static constexpr std::string_view TREASUREFAILED = "com.vorn.quarn.model.StarProxy.treasureFailed";

    /// `bool`
    static constexpr std::string_view ADDPOSSUCCESS = "com.vorn.quarn.model.StarProxy.addPosSuccess";
    static constexpr std::string_view ADDPOSFAILED = "com.vorn.quarn.model.StarProxy.addPosFailed";

    /// `bool`
    static constexpr std::string_view DELETEPOSSUCCESS = "com.vorn.quarn.model.StarProxy.deletePosSuccess";
    static constexpr std::string_view DELETEPOSFAILED = "com.vorn.quarn.model.StarProxy.deletePosFailed";

    /// `PagedResult<Star>`
    static constexpr std::string_view GETPOSSUCCESS = "com.vorn.quarn.model.StarProxy.getPosSuccess";
    static constexpr std::string_view GETPOSFAILED = "com.vorn.quarn.model.StarProxy.getPosFailed";

    /// `VipInfo`
    static constexpr std::string_view GETVIPSUCCESS = "com.vorn.quarn.model.StarProxy.getVipSuccess";
    static constexpr std::string_view GETVIPFAILED = "com.vorn.quarn.model.StarProxy.getVipFailed";

    static constexpr std::string_view GETPARTSCOMPLETED = "com.vorn.quarn.model.StarProxy.getPartsCompleted";
    static constexpr std::string_view GETPARTSFAILED = "com.vorn.quarn.model.StarProxy.getPartsFailed";

    static constexpr std::string_view BUYPARTSCELLSUCCESS = "com.vorn.quarn.model.StarProxy.buyPartsCellSuccess";
    static constexpr std::string_view BUYPARTSCELLFAILED = "com.vorn.quarn.model.StarProxy.buyPartsCellFailed";

    static constexpr std::string_view DELETEPARTSSUCCESS = "com.vorn.quarn.model.StarProxy.deletePartsSuccess";
    static constexpr std::string_view DELETEPARTSFAILED = "com.vorn.quarn.model.StarProxy.deletePartsFailed";

    /// `Value`: whatever the server answered.
    static constexpr std::string_view COMPOSITESUCCESS = "com.vorn.quarn.model.StarProxy.compositeSuccess";
    static constexpr std::string_view COMPOSITEFAILED = "com.vorn.quarn.model.StarProxy.compositeFailed";

    /// `Value`: whatever the server answered.
    static constexpr std::string_view DEPOSITESUCCESS = "com.vorn.quarn.model.StarProxy.depositeSuccess";
    static constexpr std::string_view DEPOSITEFAILED = "com.vorn.quarn.model.StarProxy.depositeFailed";

    /// `TradeInfo`
    static constexpr std::string_view GETTRADEINFOCOMPLETED = "com.vorn.quarn.model.StarProxy.getTradeInfoCompleted";
    static constexpr std::string_view GETTRADEINFOFAILED = "com.vorn.quarn.model.StarProxy.getTradeInfoFailed";

    static constexpr std::string_view CANCELSELLINGSUCCESS = "com.vorn.quarn.model.StarProxy.cancelSellingSuccess";
    static constexpr std::string_view CANCELSELLINGFAILED = "com.vorn.quarn.model.StarProxy.cancelSellingFailed";

    static constexpr std::string_view BUYSUIPIANSUCCESS = "com.vorn.quarn.model.StarProxy.buySuipianSuccess";
    static constexpr std::string_view BUYSUIPIANFAILED = "com.vorn.quarn.model.StarProxy.buySuipianFailed";

    /// `PagedResult<Trade>`
    static constexpr std::string_view GETBUYPARTSCOMPLETED = "com.vorn.quarn.model.StarProxy.getBuyPartsCompleted";
    static constexpr std::string_view GETBUYPARTSFAILED = "com.vorn.quarn.model.StarProxy.getBuyPartsFailed";

    static constexpr std::string_view BUYPARTSSUCCESS = "com.vorn.quarn.model.StarProxy.buyPartsSuccess";
    static constexpr std::string_view BUYPARTSFAILED = "com.vorn.quarn.model.StarProxy.buyPartsFailed";

    static constexpr std::string_view SELLSUIPIANSUCCESS = "com.vorn.quarn.model.StarProxy.sellSuipianSuccess";
    static constexpr std::string_view SELLSUIPIANFAILED = "com.vorn.quarn.model.StarProxy.sellSuipianFailed";

    /// `bool`
    static constexpr std::string_view SELLPARTSSUCCESS = "com.vorn.quarn.model.StarProxy.sellPartsSuccess";
    static constexpr std::string_view SELLPARTSFAILED = "com.vorn.quarn.model.StarProxy.sellPartsFailed";

    /// `ShengWangValue`
    static constexpr std::string_view GETSWVALUECOMPLETED = "com.vorn.quarn.model.StarProxy.getSwValueCompleted";
    static constexpr std::string_view GETSWVALUEFAILED = "com.vorn.quarn.model.StarProxy.getSwValueFailed";

    /// `bool`
    static constexpr std::string_view CHANGESWSUCCESS = "com.vorn.quarn.model.StarProxy.changeSwSuccess";
    static constexpr std::string_view CHANGESWFAILED = "com.vorn.quarn.model.StarProxy.changeSwFailed";

    /// `bool`
    static constexpr std::string_view BUYNATIONPARTSSUCCESS = "com.vorn.quarn.model.StarProxy.buyNationPartsSuccess";
    static constexpr std::string_view BUYNATIONPARTSFAILED = "com.vorn.quarn.model.StarProxy.buyNationPartsFailed";

    /// `std::vector<Ref<Star>>`: the eight planet slots.
    static constexpr std::string_view ADDINSURANCEASSETSCOMPLETED =
        "com.vorn.quarn.model.StarProxy.addInsuranceAssetsCompleted";
    static constexpr std::string_view ADDINSURANCEASSETSFAILED =
        "com.vorn.quarn.model.StarProxy.addInsuranceAssetsFailed";

    /// `std::vector<Ref<Insurance>>`: the policies held.
    static constexpr std::string_view GETINSURANCECOMPLETED = "com.vorn.quarn.model.StarProxy.getInsuranceCompleted";
    static constexpr std::string_view GETINSURANCEFAILED = "com.vorn.quarn.model.StarProxy.getInsuranceFailed";

    /// `bool`
    static constexpr std::string_view BUYINSURANCESUCCESS = "com.vorn.quarn.model.StarProxy.buyInsuranceSuccess";
    static constexpr std::string_view BUYINSURANCEFAILED = "com.vorn.quarn.model.StarProxy.buyInsuranceFailed";

    /// `bool`
    static constexpr std::string_view CANCELINSURANCESUCCESS = "com.vorn.quarn.model.StarProxy.cancelInsuranceSuccess";
    static constexpr std::string_view CANCELINSURANCEFAILED = "com.vorn.quarn.model.StarProxy.cancelInsuranceFailed";

    /// `bool`
    static constexpr std::string_view CLAIMSSUCCESS = "com.vorn.quarn.model.StarProxy.claimsSuccess";
    static constexpr std::string_view CLAIMSFAILED = "com.vorn.quarn.model.StarProxy.claimsFailed";

    static constexpr int MAXIMUM_STAR_NUM = 8;

    StarProxy();

    // The state. The commander and the slots are never replaced; each reload writes them in place.

    /// Names the commander before the first snapshot. The empty name, with `setStar(nullptr)`, is a logout.
    void initializeGameID(std::string name) { m_player->setName(std::move(name)); }
    Player* getPlayer() const { return m_player; }
    /// The current planet; null before the first snapshot and after logout.
    Star* getStar() const { return m_star; }
    void setStar(Star* star) { m_star = star; }
    std::optional<Location> getLocation() const;
    /// The commander's planet at that place, or null.
    Star* getStarByLocation(const Location& location) const;
    /// The eight slots, empty ones included.
    std::vector<Ref<Star>> getStarList() const { return m_list; }

    /// Whether an answer can be taken as a snapshot: above all, it describes one of the planets that it lists.
    static bool isSnapshot(const Value& answer);
    /// Takes an answer that has passed `isSnapshot`.
    void doLogin(const Value& snapshot);
    void getRefresh(const Value& refresh);

    // Planets. These act on the current planet unless they are given another.

    /// Makes a slot current and reloads. If that reload fails the previous planet is current again, and only
    /// `LoginProxy::DOLOGINFAILED` is sent.
    void changeStar(Star* star);
    void changeStarName(const std::string& name);
    void deleteStar();
    void getStarDetail();
    /// Without a target the server picks the place.
    void move(const std::optional<Location>& target = {});
    void changeSize();
    void changeType();
    void changePic(const std::string& portraitPath);
    /// The disguise is 0 or 1.
    void cover(int type);
    void buyAssets(double metal, double crystal, double hh);
    /// Takes signed changes.
    void changeAssets(double metal, double crystal, double hh);
    void getStarShellTime();
    void starShell();
    void buyMoon(const Star* star);
    /// The kind is 0 to 7.
    void addPopulation(int kind);
    void treasure();
    void getVIP();

    // The star map and its bookmarks.

    void doStarMap(int toX, int toY);
    void doSpaceMap(int toX, int toY);
    void addPos(const Location& location);
    void deletePos(const Location& location);
    void getPos(int page);

    // The bag, which `getParts` loads into the commander.

    void getParts();
    void buyPartsCell(int bagID);
    void deleteParts(int bagID);
    /// Both take the part that is used up.
    void compositeParts(const ArmyParts* parts, bool useMoney, int amount);
    void depositeParts(const ArmyParts* parts, bool useMoney, int amount);

    // The market. Shards are counted in packs of 1000, and a price is the total for the whole amount.

    void getTradeInfo();
    void cancelSelling(const Trade* offer);
    void buySuiPian(double amount, double totalPrice);
    void sellSuiPian(double amount, double totalPrice);
    /// The order is 1 to 4.
    void getBuyparts(const std::string& searchText = {}, int order = 1, int page = 1);
    void buyParts(const Trade* offer);
    void sellParts(const ArmyParts* parts, double amount = 0, double totalPrice = 0);

    // Reputation.

    void getShengWangValue();
    void changeShengwang(const Nation* nation, double amount);
    /// Buys the part's amount.
    void buyNationParts(const ArmyParts* parts, const Nation* nation);

    // Insurance.

    void addInsuranceAssets();
    void getInsurance();
    void buyInsurance(const Insurance* plan);
    void cancelInsurance(const Insurance* policy);
    void claims(const Insurance* policy, const Report* report);

private:
    void readPlayer(const Value& snapshot);
    void readWallet(const Value& purse, const Value& answer);
    void readSlots(const Value& planets);
    void readCurrentStar(const Value& snapshot);
    void readFleetStates(const Value& states);

    Ref<Player> m_player = make<Player>();
    std::vector<Ref<Star>> m_list;
    Ref<Star> m_star;
    /// The planet whose figures the model holds. It differs from the current one while a change is under way.
    Ref<Star> m_loadedStar;
};

} // namespace quarn
