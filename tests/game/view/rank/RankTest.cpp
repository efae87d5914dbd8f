/*
 * Exercises the ranking screen: its paging, search and tabs, the card behind a player row, and the
 * splitting of a title from a name. The screen tests enter the game first and open the ranking
 * themselves, so a scripted page can be set beforehand. What they compare is the ordered list of
 * ranking requests together with the rows and card that result. TitledName is tested alone,
 * without a running game.
 */
#include "game/view/rank/TitledName.h"
#include "play/GameTest.h"
#include "play/Pages.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace quarn::test {
namespace {

using namespace testing;

class RankTest : public GameTest {
protected:
    void SetUp() override { enterGame(); }

    static RemoteCall ranking(int type, int index) { return call("loginService.getRank", Commander, type, index); }
};

// The title is what stands between the last "(" and a final ")". So "甲(乙)(名将)" gives the name
// "甲(乙)" and the title "名将", while text after the parenthesis, or a missing half of the pair,
// leaves the whole string as the name. "none" stands for an absent title.
TEST(TitledName, IsCutAtTheLastParenthesisAndOnlyWhenItEndsInOne)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {{"甲", "甲", "none"},
                                                                       {"甲(名将)", "甲", "名将"},
                                                                       {"甲(乙)(名将)", "甲(乙)", "名将"},
                                                                       {"甲(乙", "甲(乙", "none"},
                                                                       {"甲(乙)丙", "甲(乙)丙", "none"},
                                                                       {"甲)", "甲)", "none"},
                                                                       {"", "", "none"}};
    for (const auto& [text, name, title] : cases) {
        EXPECT_EQ(TitledName(text).name, name);
        EXPECT_EQ(TitledName(text).title.value_or("none"), title) << text;
    }
}

TEST_F(RankTest, PagesSearchesAndStartsAfreshAtEachOpening)
{
    openMenu("排名");
    expectFinished("ranking");
    // Index 1 begins at rank 11, so index 0 covers ranks 1 to 10.
    tap("nextBtn");
    EXPECT_EQ(text("rankTxt"), "11");
    fill("searchPanel/txt", "星");
    // A search starts again at index 0. The tab change keeps the searched word and swaps the type
    // to 3; the reset then asks for the plain ranking of that same type.
    tap("searchBtn");
    EXPECT_EQ(text("currentTxt"), "1");
    tap("tab3");
    tap("resetBtn");
    expectFinished("ranking-legions");
    EXPECT_THAT(commands(),
                ElementsAre(ranking(0, 0), ranking(0, 1), call("loginService.searchRank", Commander, "星", 0, 0),
                            call("loginService.searchRank", Commander, "星", 3, 0), ranking(3, 0)));

    // This text is typed but not searched for. Neither it nor type 3 may survive closing, so
    // reopening asks for type 0 at index 0.
    fill("searchPanel/txt", "旧的");
    tap("closeBtn");
    openMenu("排名");
    EXPECT_THAT(commands(), ElementsAre(ranking(0, 0)));
}

TEST_F(RankTest, LegionRowsOpenNoCardEvenAfterAFailedTabChange)
{
    openMenu("排名");
    tap("tab3");
    const std::string legion = text("legionNameTxt");
    // A text in place of a page is a refusal. The legion rows stay listed, so the selected type
    // has to return to 3; otherwise a tap would open a player card for a legion and the next page
    // would come from the wrong ranking.
    gateway.answer("getRank", "排名正在更新");
    tap("tab1");
    EXPECT_EQ(confirm(), "排名正在更新");
    tap("Rank_CellMC");
    EXPECT_FALSE(has("Rank_DetailMC"));
    EXPECT_EQ(text("legionNameTxt"), legion);

    calls();
    tap("nextBtn");
    EXPECT_THAT(commands(), ElementsAre(ranking(3, 1))) << "the tab is back on the ranking that is listed";
}

TEST_F(RankTest, TheCardShowsTheRowAndReachesThePlayerWithoutTheTitle)
{
    Value row = json("{'rank':4,'name':'甲(乙)(名将)','ico':'assets/player/p_2.jpg','score':1234567890}");
    row.set("honour", json("[[0],[1]]").set("showtype", 1));
    gateway.answer("getRank", wirePage(Value::list({row})));
    openMenu("排名");
    tap("Rank_CellMC");
    EXPECT_EQ(text("nameTxt") + text("positionTxt") + text("rankTxt") + ' ' + text("scoreTxt"),
              "甲(乙)名将4 1234567890");
    const auto& sheet = static_cast<MovieClip&>(find("Rank_AchievementTip"));
    // With honour [[0],[1]], frame 2 is expected at a0/a14 and a1/a1, and the neighbours of a1/a1
    // stay on frame 1.
    for (const auto& [badge, frame] : {std::pair("a0/a14", 2), {"a1/a0", 1}, {"a1/a1", 2}, {"a1/a2", 1}})
        EXPECT_EQ(sheet.clip(badge)->currentFrame(), frame) << badge;
    expectFinished("ranking-card");

    gateway.answer("addFriend", true);
    tap("addBtn");
    // The friend request and the letter need the bare name: the title is display text and has to
    // be cut off first.
    EXPECT_EQ(commands().back(), call("leagueService.addFriend", Commander, "甲(乙)"));
    EXPECT_EQ(confirm(), "好友申请已经送达，请等待对方确认");
    tap("mailBtn");
    EXPECT_EQ(text("Mail_WriteMC/nameTxt"), "甲(乙)");
}

TEST_F(RankTest, AnEndlessHostileNameIsPlainAndStaysInsideItsBox)
{
    const std::string endless = std::string(Hostile) + std::string(10'000, 'w');
    Value player = json("{'rank':1,'ico':'assets/player/p_2.jpg','score':9,'league':'--'}");
    // The final parenthesis makes Hostile the title as well, so both halves of the split are shown
    // as plain text.
    player.set("name", endless + "(" + Hostile + ")").set("honour", json("[[0],[1]]").set("showtype", 1));
    gateway.answer("getRank", wirePage(Value::list({player})));
    openMenu("排名");

    // The field keeps the whole string while its drawing is cut. Both bounds are taken with the
    // same null target, so they can be compared. The sampled characters lie near the start, where
    // Hostile stands, and none may act as a link.
    const auto expectPlainInside = [this](std::string_view path, const std::string& shown, std::string_view box) {
        const auto& field = dynamic_cast<const TextField&>(find(path));
        EXPECT_EQ(field.text(), shown) << path;
        EXPECT_TRUE(field.isTruncated()) << path << " is cut, not widened";
        EXPECT_TRUE(find(box).getBounds(nullptr).contains(field.getBounds(nullptr))) << path;
        for (const int index : {0, 20, 40})
            EXPECT_EQ(field.linkAt(field.characterBounds(index).center()), std::nullopt) << path << ' ' << index;
    };
    expectPlainInside("Rank_CellMC/nameTxt", endless, "Rank_CellMC");
    EXPECT_EQ(text("Rank_CellMC/positionTxt"), Hostile);

    tap("Rank_CellMC");
    expectPlainInside("Rank_DetailMC/nameTxt", endless, "Rank_DetailMC");
    EXPECT_EQ(text("Rank_DetailMC/positionTxt"), Hostile);
    tap("Rank_DetailMC/closeBtn");

    // A legion's name goes through another field, so it gets the same check.
    const Value legion = json("{'rank':1,'ico':'assets/legion/1.jpg','score':9}").set("name", endless);
    gateway.answer("getRank", wirePage(Value::list({legion})));
    tap("tab3");
    expectPlainInside("Rank_CellMC/legionNameTxt", endless, "Rank_CellMC");
}

} // namespace
} // namespace quarn::test
