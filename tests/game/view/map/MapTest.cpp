/*
 * Covers the star map, the detail page of a slot and the list of bookmarks. Most tests script the
 * answer for a system, open it, and compare the rows, the buttons offered and the requests sent.
 * Slots are numbered from 1 in positions but from 0 in rows, so position 1:100:6 is row 5.
 * Notifications that lead to other screens are recorded as places by watch(), all in one shared
 * list.
 */
#include "framework/Hearing.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Star.h"
#include "game/tools/DisplayObjectMap.h"
#include "play/FleetTest.h"
#include "support/Json.h"

#include <list>

namespace quarn::test {
namespace {

using testing::ElementsAre;

class MapTest : public FleetTest {
protected:
    static RemoteCall loadSystem(int x, int y) { return call("starMapService.getMap", 1, 100, 4, x, y, Commander); }
    // Pages count from 0 here, so loadBookmarks(1) is what nextBtn requests from the first page.
    static RemoteCall loadBookmarks(int page) { return call("starMapService.getMyMap", Commander, page); }

    // Gives the frames in the fixed order stars, relation, moon, relic, which the expected lists
    // rely on.
    std::vector<int> framesOf(std::string_view row) const
    {
        std::vector<int> frames;
        for (const char* part : {"stars", "relation", "moon", "relic"})
            frames.push_back(tree(concat(row, "/", part))["frame"].integer());
        return frames;
    }

    /// The places for which the notification is sent from now on.
    const std::vector<std::string>& watch(std::string_view notification)
    {
        m_hearings.emplace_back(notification, [this](const Notification& sent) {
            m_places.push_back(sent.body<Star>()->getLocation().format());
        });
        // Every call returns the same list, so places from separately watched notifications end up
        // side by side in it.
        return m_places;
    }

private:
    // Declared before the hearings, which are destroyed first and so never write into a list that
    // is gone.
    std::vector<std::string> m_places;
    std::list<Hearing> m_hearings;
};

TEST_F(MapTest, ShowsEightSlotsWhereTheTutorialExpectsThem)
{
    openMenu("星系图");
    expectFinished("Map");
    // Slot 8 comes before slot 1 to show that rows are filled by position, not by the order of the
    // answer.
    gateway.answer("getMap",
                   json(R"([{"position": "1:101:8", "StarName": "十二个字的一颗星球的名字", "pic": 21, "level": 1,
        "Username": "十二个字的指挥官的名字啊", "isFriend": 1, "HasMoon": 1, "RelicCrystal": 5},
        {"position": "1:101:1", "StarName": "乙", "Username": "丙", "level": 3, "HasRelic": 1}])"));
    tap("yInput/inBtn");
    EXPECT_THAT(commands(), ElementsAre(loadSystem(1, 100), loadSystem(1, 101)));
    // HasRelic alone leaves the relic frame at 1; only the amount in slot 8 switches it to 2.
    EXPECT_THAT(framesOf("Map_CellMC[0]"), ElementsAre(2, 1, 1, 1));
    EXPECT_THAT(framesOf("Map_CellMC[1]"), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(framesOf("Map_CellMC[7]"), ElementsAre(23, 2, 2, 2));
    EXPECT_EQ(color("Map_CellMC[0]/playerTxt"), 0x00FF00u);
    EXPECT_EQ(color("Map_CellMC[7]/playerTxt"), 0xFF0000u);
    // The tutorial points at fixed places, so the rows must start at 175 and follow every 85
    // pixels, the last at 770.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(find(concat("Map_CellMC[", row, "]")).localToGlobal({}).y, 175 + 85 * row);
    EXPECT_EQ(DisplayObjectMap::getDisplayObject("Map.haidao"), &find("Map_CellMC[5]"));
    expectFinished("MapLongNames");

    // The second visit proves that closing the detail page leaves the slot usable.
    for (int visit = 0; visit < 2; ++visit) {
        tap("Map_CellMC[7]");
        expectFinished("MapDetailLongNames");
        tap("MapDetail_MC/closeBtn");
    }

    gateway.answer("getMap", "没有这个星系");
    // The request carries 120 although the input box ends up showing 99. Because it is refused,
    // the rows of the earlier system stay.
    send("doMap", Location(120, 7, 1));
    EXPECT_THAT(commands(), ElementsAre(loadSystem(120, 7)));
    EXPECT_EQ(confirm(), "没有这个星系");
    EXPECT_EQ(text("xInput/content"), "99");
    EXPECT_EQ(text("Map_CellMC[0]/nameTxt"), "乙");
}

TEST_F(MapTest, ASlotOffersWhatItsOwnerAllows)
{
    // The player's legion must be set before the slots are opened, as slot 7 is judged by having
    // the same one.
    ProxyUtils::getPlayer()->setLegion(make<Legion>(Value(), "同盟"));
    // Slot 3 is left out, so it counts as empty and offers only colony.
    gateway.answer("getMap", json(R"([
        {"position": "1:100:1", "StarName": "甲", "Username": "好友", "isFriend": 1},
        {"position": "1:100:2", "StarName": "乙", "Username": "生人", "league_name": "别家", "HasRelic": 1},
        {"position": "1:100:4", "StarName": "母星", "Username": "远航者", "RelicMetal": 1},
        {"position": "1:100:5", "StarName": "前哨", "Username": "远航者"},
        {"position": "1:100:6", "StarName": "NPC", "Username": "NPC", "RelicCrystal": 1},
        {"position": "1:100:7", "StarName": "丙", "Username": "团友", "league_name": "同盟"}])"));
    // One entry per slot, in order: friend, stranger, empty, home, the player's other planet, NPC,
    // legion mate. Recycling needs a relic amount, so slot 2 with HasRelic alone does not offer
    // it.
    const char* const offers[] = {"detect dispatch uniteGuard transport mine mail",
                                  "detect sense attack assault mail friend",
                                  "colony",
                                  "recycle",
                                  "dispatch transport",
                                  "detect sense recycle attack assault tx",
                                  "detect dispatch uniteGuard transport mail friend"};
    for (int slot = 1; const char* expected : offers) {
        openSlot(slot++);
        std::vector<std::string> enabled =
            split("detect sense dispatch colony recycle uniteGuard attack assault transport mine tx mail friend", " ");
        // Drops buttons that are absent or disabled. The order of the list above is kept, so the
        // expected strings must follow it.
        std::erase_if(enabled, [&](const std::string& name) { return !has(name + "Btn") || !isEnabled(name + "Btn"); });
        EXPECT_EQ(join(enabled, " "), expected);
    }
    // Slot 7 is still open from the last pass of the loop.
    EXPECT_EQ(text("legionTxt") + text("friendTxt") + text("moonTxt"), "同盟非好友无");
    openSlot(3);
    EXPECT_EQ(text("playerTxt") + text("legionTxt") + text("metalTxt"), "----0");
    expectFinished("MapDetailEmpty");
}

TEST_F(MapTest, ASlotLeadsToItsOwnerAndItsMoon)
{
    const auto& moons = watch("doBuyMoon");
    openSlot(7);
    tap("moonBtn");
    // Slot 7 already has a moon, so the tap ends in a message and no purchase is recorded; the
    // list checked below holds slot 2 alone.
    EXPECT_EQ(confirm(), "星球已拥有月球！");

    openSlot(2);
    expectFinished("MapDetail");
    tap("friendBtn");
    EXPECT_THAT(commands(), ElementsAre(call("leagueService.addFriend", Commander, "赤焰")));
    EXPECT_EQ(confirm(), "好友申请已经送达，请等待对方确认");
    tap("moonBtn");
    EXPECT_THAT(moons, ElementsAre("1:100:2"));
}

TEST_F(MapTest, ABookmarkIsAddedOnTheMapAndDeletedFromTheList)
{
    openSlot(2);
    // Opened from the map, a slot offers to add a bookmark; opened from the list further down, it
    // offers deletion instead.
    EXPECT_FALSE(has("deleteBtn"));
    tap("addBtn");
    EXPECT_THAT(commands(), ElementsAre(call("starMapService.addMyMap", 1, 100, 2, Commander)));
    EXPECT_EQ(confirm(), "加入位标成功！");
    tap("addBtn");
    EXPECT_EQ(confirm(), "这个位置已经在位标里了！");

    send("doClose");
    openMenu("位标");
    expectFinished("NotePosition");
    const auto& places = watch("doBuyMoon");
    // Its result is not needed, because it records into the list already held. A slot opened along
    // with the moon would appear there as a second place.
    watch("doMapDetail");
    tap("NotePosition_CellMC/moon");
    EXPECT_THAT(places, ElementsAre("1:100:2")) << "the moon mark does not open the slot as well";

    send("doClose");
    openMenu("位标");
    calls();
    tap("nextBtn");
    tap("NotePosition_CellMC[2]");
    EXPECT_FALSE(has("addBtn"));
    // Set before the deletion, because the list is fetched again after it and must then come back
    // empty.
    gateway.answer("getMyMap", Value::list());
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "删除位标成功！");
    tap("MapDetail_MC/closeBtn");
    EXPECT_THAT(commands(),
                ElementsAre(loadBookmarks(1), call("starMapService.delMyMap", "1:100:1", Commander), loadBookmarks(1)));
    // The second page was fetched again, but an empty result returns the pager to 1.
    EXPECT_EQ(text("currentTxt"), "1");
    EXPECT_TRUE(has("emptyTxt"));
}

} // namespace
} // namespace quarn::test
