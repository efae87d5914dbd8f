/*
 * Walks through the four tabs of the friends window: friends, requests, blocked commanders and
 * search, along with the detail window. Each test acts on the rows shown and checks that the right
 * name and page index went to the server and that the list was read again after a change. Page
 * indices sent to the server start at 0, while currentTxt shows them from 1.
 */
#include "play/GameTest.h"
#include "play/Pages.h"

namespace quarn::test {
namespace {

using namespace testing;

class FriendTest : public GameTest {
protected:
    void SetUp() override
    {
        enterGame();
        openMenu("好友");
    }

    // Builds the expected call with the commander as first argument, as the calls checked here
    // have it.
    template<class... Args>
    static RemoteCall league(const std::string& method, const Args&... args)
    {
        return call("leagueService." + method, Commander, args...);
    }
};

TEST_F(FriendTest, AnswersRequestsAndReleasesTheBlocked)
{
    expectFinished("friends");
    tap("tab1");
    expectFinished("friend-requests");
    const std::string first = text("nameTxt[0]");
    const std::string second = text("nameTxt[1]");
    tap("detailBtn");
    // Joined with the message so that one check also proves that no message came up.
    EXPECT_EQ(message() + text("playerNameTxt"), first);
    tap("closeBtn");
    calls();

    tap("agreeBtn");
    tap("cancelBtn");
    // The last argument is 0 for accepting and 1 for refusing. Each answer reloads the list, which
    // moves the second request up to where the first one was.
    EXPECT_THAT(commands(), ElementsAre(league("ManageFriend", first, 0), league("getFriendApplyList", 0),
                                        league("ManageFriend", second, 1), league("getFriendApplyList", 0)));
    EXPECT_TRUE(has("emptyTxt") && message().empty() && !isBusy());

    tap("tab2");
    expectFinished("friend-blacklist");
    tap("mailBtn");
    EXPECT_EQ(text("Mail_WriteMC/nameTxt"), "寒鸦");
    tap("cancelBtn");
    tap("releaseBtn");
    EXPECT_EQ(confirm(), "释放成功！");
    tap("closeBtn");
    openMenu("好友");
    // Writing a mail and cancelling it sends nothing. The last call comes from opening the window
    // again, which returns to the tab last used.
    EXPECT_THAT(commands(), ElementsAre(league("getBlockList", 0), league("releaseBlock", "寒鸦"),
                                        league("getBlockList", 0), league("getBlockList", 0)));
}

TEST_F(FriendTest, SearchesForTheTextInTheBoxAndANeighbourAccepts)
{
    tap("tab3");
    fill("searchPanel/txt", "小行星");
    tap("searchBtn");
    expectFinished("friend-search");
    tap("addBtn");
    EXPECT_EQ(confirm(), "好友申请已经送达，请等待对方确认");
    tap("addBtn");
    EXPECT_THAT(confirm(), HasSubstr("已经是"));

    gateway.answer("queryFriendList", wirePage(json("{'user':[{'name':'甲','time':9}]}"), 2));
    calls();
    tap("searchBtn");
    EXPECT_EQ(text("timeTxt") + text("friendRatioTxt"), "") << "no legion and an unknown band";
    fill("searchPanel/txt", " ");
    // Paging searches for what is in the box now, not for the name searched before, and a single
    // blank counts as text. With the box empty the page stays where it is.
    tap("nextBtn");
    tap("searchPanel/txt");
    key(Key::Backspace);
    tap("nextBtn");
    EXPECT_EQ(confirm(), "请输入要搜索的指挥官名称！");
    EXPECT_EQ(text("currentTxt"), "2");

    tap("resetBtn");
    // Resetting empties the list without asking the server.
    EXPECT_THAT(commands(), ElementsAre(league("queryFriendList", 0, "小行星"), league("queryFriendList", 1, " ")));
    EXPECT_FALSE(has("Friend_SearchCellMC"));
}

TEST_F(FriendTest, TheDetailPagesNewsAndOpensSharedReports)
{
    calls();
    tap("=林远航");
    EXPECT_EQ(text("locTxt") + text("legionTxt"), "1:100:1星海联盟");
    expectFinished("friend-detail");
    // A tap on ordinary news sends nothing, as the commands below show; a tap on a shared report
    // fetches it by its ID.
    tap("Friend_DetailCellMC");
    tap("nextBtn");

    const Value shared = json("[{'ID':5,'type':'g','title':'大捷','fromUser':'林远航','toPlace':'1:2:3'}]");
    gateway.answer("getOneFriendMessageRow", Value::record({{"message", wirePage(shared)}}));
    tap("tab1");
    EXPECT_THAT(commands(),
                ElementsAre(league("getFriendDetail", "林远航"), league("getOneFriendMessage", "林远航", 0),
                            league("getOneFriendMessage", "林远航", 1), league("getOneFriendMessageRow", "林远航", 0)));
    EXPECT_EQ(text("Friend_DetailCellMC/txt"), "大捷  由林远航分享发生在[1:2:3]的战斗");
    tap("Friend_DetailCellMC");
    EXPECT_THAT(commands(), ElementsAre(Field(&RemoteCall::args, Contains(Value(5))))) << "the report is fetched";
}

TEST_F(FriendTest, DeleteRemovesTheCommanderShownAndThePagerFollowsToTheFirstPage)
{
    // Shows another friend's detail first, so that the failed load below would reveal any place,
    // legion or news left over from him.
    tap("=林远航");
    tap("closeBtn");
    gateway.alter("getFriendListIOS", [](Value answer) { return wirePage(answer, 3); });
    tap("nextBtn");
    const std::string name = text("nameTxt");

    gateway.answer("getFriendDetail", "暂时查不到");
    tap("Friend_ListCellMC");
    EXPECT_EQ(confirm(), "暂时查不到");
    EXPECT_EQ(text("playerNameTxt") + text("locTxt") + text("legionTxt"), name);
    EXPECT_FALSE(has("Friend_DetailCellMC"));

    calls();
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "删除好友成功！");
    // The name deleted is the one on display, although its details never arrived. The list is then
    // read from index 0, not from the page that was open.
    EXPECT_THAT(commands(), ElementsAre(league("delFriend", name), league("getFriendListIOS", 0)));
    EXPECT_EQ(text("nameTxt") + text("currentTxt"), "林远航1");
}

} // namespace
} // namespace quarn::test
