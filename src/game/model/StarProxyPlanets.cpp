/*
 * Sends orders and queries, many of them for the planet that `here()` names, and applies the
 * accepted answers. Many orders leave the model alone and rely on the reload they name; a few also
 * write the accepted value straight into the planet or the commander. Map, bookmark and detail
 * queries build separate `Star` objects through the row readers and leave the slots untouched.
 * `changeStar` alone bypasses `perform`: it switches the current planet first and then loads
 * through `LoginProxy`.
 */
#include "game/model/Answers.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/model/StarRows.h"
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>

// The operations of `StarProxy` on planets and the star map.

namespace quarn {

using namespace answers;

void StarProxy::changeStar(Star* star)
{
    // Only `m_star` moves here; `m_loadedStar` still names the planet whose figures are held. If a
    // change from A to B is followed by one to C and that load fails, `turnBack` restores A,
    // provided A is still the loaded planet.
    m_star = star;
    // No chain: a reload of the old planet that is still on its way would release it.
    const auto succeed = [] { sendNotification(CHANGESTARSUCCESS); };
    // Otherwise orders would go to the new planet with the figures of the old one.
    const auto turnBack = [this] { m_star = m_loadedStar; };
    Model::loginProxy()->doLogin(succeed, {this, turnBack});
}

void StarProxy::changeStarName(const std::string& name)
{
    // The planet is captured when the order is given, so the name reaches the right one even if
    // another becomes current before the answer. There must be a current planet.
    const auto rename = [star = m_star, name](const Value&) {
        star->setName(name);
        return star;
    };
    perform("nebrath.loginService.rename", {commander(), here(), name}, isTrue, {CHANGENAMESUCCESS, CHANGENAMEFAILED},
            rename);
}

void StarProxy::deleteStar()
{
    const auto goHome = [this](const Value&) {
        // The first slot stands in if none is marked as main; `front()` relies on the list having
        // its slots.
        const auto main = std::ranges::find_if(m_list, [](const Star* slot) { return slot->isMain(); });
        const Ref<Star> home = main != m_list.end() ? *main : m_list.front();
        if (m_star) // not after a logout
            m_star = home;
        return home;
    };
    perform("nebrath.loginService.delCity", {commander(), here()}, isTrue, {DELETESUCCESS, DELETEFAILED, Reload::Full},
            goHome);
}

void StarProxy::getStarDetail()
{
    perform("nebrath.loginService.getAllCity", {commander()}, isCollection, {GETDETAILCOMPLETED, GETDETAILFAILED},
            [](const Value& answer) { return readRows(answer, readStarDetail); });
}

void StarProxy::move(const std::optional<Location>& target)
{
    // The check and the relocation read the triple through the same function, so the place that
    // `isPlace` accepted is the one that gets written.
    const auto placeOf = [](const Value& answer) {
        return Location(answer[0].integer(), answer[1].integer(), answer[2].integer());
    };
    // Orders would go to a junk place until the next snapshot.
    const auto isPlace = [placeOf](const Value& answer) {
        // The NaN fallback exposes a coordinate that is no number, which `integer()` on its own
        // would hide. The list [3, 7, 5] passes as x 3, y 7 and z 5, unless that place counts as
        // nowhere.
        const auto isCoordinate = [&](int index) { return !std::isnan(answer[index].number(NaN)); };
        return answer.isList() && isCoordinate(0) && isCoordinate(1) && isCoordinate(2) && !placeOf(answer).isNowhere();
    };
    const auto relocate = [star = m_star, placeOf](const Value& place) {
        star->setLocation(placeOf(place));
        return Any();
    };
    perform("nebrath.loginService.moveCity", {commander(), here(), target ? target->format() : ""}, isPlace,
            {MOVESUCCESS, MOVEFAILED, Reload::Full}, relocate);
}

void StarProxy::changeSize()
{
    perform("nebrath.loginService.largeCity", {commander(), here()}, isTrue,
            {CHANGESIZESUCCESS, CHANGESIZEFAILED, Reload::Full});
}

void StarProxy::changeType()
{
    perform("nebrath.loginService.changeCityType", {commander(), here()}, isTrue,
            {CHANGETYPESUCCESS, CHANGETYPEFAILED, Reload::Full});
}

void StarProxy::changePic(const std::string& portraitPath)
{
    // The accepted answer is a bare yes, so the portrait comes from the captured path.
    const auto takePortrait = [this, portraitPath](const Value&) {
        m_player->setPic(portraitPath);
        return Any();
    };
    perform("nebrath.loginService.changePic", {commander(), portraitPath}, isTrue,
            {CHANGEPICSUCCESS, CHANGEPICFAILED, Reload::Refresh}, takePortrait);
}

void StarProxy::cover(int type)
{
    perform("nebrath.loginService.fakeUser", {commander(), type}, isTrue, {COVERSUCCESS, COVERFAILED, Reload::Full});
}

void StarProxy::buyAssets(double metal, double crystal, double hh)
{
    // The amounts travel as one text, told apart only by their order, so a zero must still hold
    // its place. `changeAssets` uses the same layout.
    perform("nebrath.loginService.buyCityResource", {commander(), here(), concat(metal, '|', crystal, '|', hh)}, isTrue,
            {BUYASSETSSUCCESS, BUYASSETSFAILED, Reload::Refresh});
}

void StarProxy::changeAssets(double metal, double crystal, double hh)
{
    perform("nebrath.loginService.balanceCityResource", {commander(), here(), concat(metal, '|', crystal, '|', hh)},
            isTrue, {CHANGEASSETSSUCCESS, CHANGEASSETSFAILED, Reload::Refresh});
}

void StarProxy::getStarShellTime()
{
    const auto isTime = [](const Value& answer) { return answer.isText() || answer.isNumber(); };
    perform("nebrath.loginService.getCityProtectTime", {commander(), here()}, isTime,
            {GETSHELLTIMESUCCESS, GETSHELLTIMEFAILED}, withText);
}

void StarProxy::starShell()
{
    perform("nebrath.loginService.protectCity", {commander(), here()}, isTrue,
            {SHELLSUCCESS, SHELLFAILED, Reload::Refresh});
}

void StarProxy::buyMoon(const Star* star)
{
    // The planet is named by its place and not through `here()`, so it need not be the current
    // one.
    perform("nebrath.loginService.getMoon", {commander(), star->getLocation().format()}, isTrue,
            {BUYMOONSUCCESS, BUYMOONFAILED, Reload::Full});
}

void StarProxy::addPopulation(int kind)
{
    // Kind 0 gives item 8000 and kind 7 gives 8007. Any other kind gives item 0, and the request
    // is still sent.
    const int itemID = kind >= 0 && kind <= 7 ? 8000 + kind : 0;
    perform("nebrath.loginService.buyPoint", {commander(), here(), itemID}, isTrue,
            {ADDPOPULATIONSUCCESS, ADDPOPULATIONFAILED, Reload::Refresh});
}

void StarProxy::treasure()
{
    perform("nebrath.starMapService.getDeposit", {commander(), here()}, isText,
            {TREASURESUCCESS, TREASUREFAILED, Reload::Refresh}, withText);
}

void StarProxy::getVIP()
{
    const auto read = [](const Value& answer) {
        return VipInfo{answer["level"].integer(), answer["pay"].integer(), answer["time"].text()};
    };
    perform("nebrath.loginService.getUserPay", {commander()}, isRecord, {GETVIPSUCCESS, GETVIPFAILED}, read);
}

void StarProxy::doStarMap(int toX, int toY)
{
    // The target is captured by value because the reader needs it later to place the empty
    // positions, which no row describes.
    perform("nebrath.starMapService.getMap", {hereX(), hereY(), hereZ(), toX, toY, commander()}, isList,
            {GETSTARCOMPLETED, GETSTARFAILED}, [=](const Value& answer) { return readSystem(answer, toX, toY); });
}

void StarProxy::doSpaceMap(int toX, int toY)
{
    // The rows are element 0 of an answer that also carries `ifDeposite` by name, so the check
    // looks at that element and not at the whole.
    const auto hasRows = [](const Value& answer) { return answer[0].isList(); };
    perform("nebrath.starMapService.getSpaceMap", {hereX(), hereY(), hereZ(), toX, toY, commander()}, hasRows,
            {GETSPACECOMPLETED, GETSPACEFAILED}, readSpaceMap);
}

void StarProxy::addPos(const Location& location)
{
    perform("nebrath.starMapService.addMyMap", {location.getX(), location.getY(), location.getZ(), commander()}, isTrue,
            {ADDPOSSUCCESS, ADDPOSFAILED}, withTrue);
}

void StarProxy::deletePos(const Location& location)
{
    perform("nebrath.starMapService.delMyMap", {location.format(), commander()}, isTrue,
            {DELETEPOSSUCCESS, DELETEPOSFAILED}, withTrue);
}

void StarProxy::getPos(int page)
{
    // Page 1 is sent as 0, as in `getBuyparts`.
    perform("nebrath.starMapService.getMyMap", {commander(), page - 1}, isPage, {GETPOSSUCCESS, GETPOSFAILED},
            pageOf(readBookmark));
}

} // namespace quarn
