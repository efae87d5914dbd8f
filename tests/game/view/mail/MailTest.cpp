/*
 * Exercises the mailbox from inside the game: paging, reading, deleting, answering requests and
 * writing. An answer set on the gateway stays in force until it is replaced or forget() restores
 * the default, and a plain string in place of data acts as a refusal that is shown to the player.
 * Both calls() and commands() use up what they return, so each check covers only the steps since
 * the last one. The read() helper brings a chosen mail on screen through the same taps a player
 * would make.
 */
#include "framework/easyui/TextArea.h"
#include "game/model/core/Constants.h"
#include "play/GameTest.h"
#include "play/Pages.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace quarn::test {
namespace {

using namespace testing;

class MailTest : public GameTest {
protected:
    void SetUp() override { enterGame(); }

    /// Opens the mailbox on one mail of that type, and reads it.
    void read(int type, const std::string& from, const std::string& title, const std::string& content = "正文")
    {
        // The list and the detail must agree on id 7, because the detail is requested with the id
        // and type of the tapped row.
        gateway.answer(
            "getMailRow",
            wirePage(Value::list({Value::record({{"id", 7}, {"type", type}, {"from", from}, {"title", title}})})));
        gateway.answer("getMailDetail",
                       Value::record({{"mail_id", 7}, {"fromUser", from}, {"title", title}, {"content", content}}));
        // Closes whatever an earlier read() left open, so it can be called repeatedly within one
        // test.
        send(Constants::DO_CLOSE);
        tap("Main_MC/mailBtn");
        tap("Mail_CellMC");
        // Checks only the last command but uses up all of them, so a later commands() starts after
        // the mail was opened.
        EXPECT_EQ(commands().back(), call("messageService.getMailDetail", Commander, 7, type));
    }

    std::string pager() const { return text("currentTxt") + '/' + text("totalTxt"); }
    // Frame 2 marks an unread mail and frame 1 a read one.
    int markOfFirstRow() const { return static_cast<MovieClip&>(find("readIcon")).currentFrame(); }
    // The index counts from 0 while the pager counts from 1: listing(1) belongs to "2/2".
    static RemoteCall listing(int index) { return call("messageService.getMailRow", Commander, index); }
};

TEST_F(MailTest, ThePagerShowsThePageThatIsListed)
{
    tap("Main_MC/mailBtn");
    expectFinished("mailbox");
    tap("nextBtn");
    EXPECT_THAT(commands(), ElementsAre(listing(0), listing(1)));
    EXPECT_EQ(pager(), "2/2");

    // The pager may move only when a page has arrived, so it stays on 2 although page 1 was asked
    // for.
    gateway.answer("getMailRow", "邮局休息了");
    tap("prevBtn");
    EXPECT_EQ(confirm(), "邮局休息了");
    EXPECT_EQ(pager(), "2/2") << "after a failure";
    // Without this the mailbox would be refused again when it is reopened.
    gateway.forget("getMailRow");

    send(Constants::DO_CLOSE);
    tap("Main_MC/mailBtn");
    EXPECT_EQ(pager(), "1/2") << "after all screens were closed";

    // Deletes everything listed on page 2. That page ceases to exist, so the mailbox has to fall
    // back to page 1 of 1.
    tap("endBtn");
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "您确定删除所有的邮件吗");
    EXPECT_EQ(pager(), "1/1") << "after the last page was deleted";
    EXPECT_TRUE(has("=欢迎来到星海"));

    tap("deleteBtn");
    confirm();
    EXPECT_TRUE(has("emptyTxt"));
    EXPECT_FALSE(has("Mail_CellMC") || isEnabled("deleteBtn") || isBusy());
}

TEST_F(MailTest, AnEmptyAnswerForAPageThatIsGoneFetchesTheLastOne)
{
    // Captured by reference below, so the test can shrink the mailbox while it is open. It is an
    // index from 0: the value 2 stands for three pages.
    int lastPage = 2;
    gateway.answerWith("getMailRow", [&](const Value::Items& args) {
        return wirePage(json(args[1].integer() > lastPage ? "[]" : "[{'id':4,'type':1},{'id':5,'type':3}]"), lastPage);
    });
    gateway.answer("delMail", true);
    tap("Main_MC/mailBtn");
    tap("endBtn");
    calls();

    // The mailbox is on index 2 when that page disappears. It asks for index 2 again, receives an
    // empty list whose last index is 1, and then fetches index 1, shown as "2/2".
    lastPage = 1;
    tap("deleteBtn");
    confirm();
    // Each deleted mail is written as id,type and the mails are joined by a bar.
    EXPECT_THAT(commands(), ElementsAre(call("messageService.delMail", Commander, "4,1|5,3"), listing(2), listing(1)));
    EXPECT_EQ(pager(), "2/2");
    EXPECT_EQ(count("Mail_CellMC"), 2);
}

TEST_F(MailTest, ReadingMarksTheRowAndDeletingClosesTheReader)
{
    tap("Main_MC/mailBtn");
    EXPECT_EQ(markOfFirstRow(), 2);
    tap("Mail_CellMC");
    expectFinished("mail-detail");
    tap("closeBtn");
    EXPECT_EQ(markOfFirstRow(), 1);

    // Deleting from the reader must return to the mailbox, and the row must be gone there too.
    tap("Mail_CellMC");
    tap("deleteBtn");
    EXPECT_EQ(confirm(), "删除成功!");
    EXPECT_TRUE(has("Mail_MC"));
    EXPECT_FALSE(has("=欢迎来到星海"));
}

TEST_F(MailTest, OffersTheAnswersThatSuitTheType)
{
    // Gives one character per button in the order add, ban, agree, refuse: '-' for absent, 'y' for
    // enabled, 'n' for shown but disabled. So "-yyy" means no addBtn and three usable buttons.
    const auto offered = [this] {
        std::string states;
        for (const char* name : {"addBtn", "banBtn", "agreeBtn", "refuseBtn"})
            states += !has(name) ? '-' : isEnabled(name) ? 'y' : 'n';
        return states;
    };
    for (const char* method : {"ManageFriend", "addBlock", "addFriend"})
        gateway.answer(method, true);

    read(1, "系统", "通知");
    EXPECT_EQ(offered(), "nn--");

    for (const auto& [answer, verdict, outcome] :
         {std::tuple("agreeBtn", 0, "同意申请成功"), {"refuseBtn", 1, "拒绝申请成功"}}) {
        // This has the same type as the system notice above, so the type alone does not decide
        // which buttons appear.
        read(1, "北辰", "申请好友");
        EXPECT_EQ(offered(), "-yyy");
        expectFinished("mail-request");
        tap(answer);
        EXPECT_THAT(commands(), ElementsAre(call("leagueService.ManageFriend", Commander, "北辰", verdict)));
        EXPECT_EQ(confirm(), outcome);
        // An answered request cannot be answered twice, while banning the sender remains possible.
        EXPECT_EQ(offered(), "-ynn");
    }

    read(2, "北辰", "集合");
    tap("addBtn");
    EXPECT_EQ(confirm(), "好友申请已经送达，请等待对方确认");
    tap("banBtn");
    // Banning asks first: this confirm() accepts the question and the next one closes the report
    // of success.
    EXPECT_EQ(confirm(), "您确定要将北辰加入黑名单吗？");
    EXPECT_EQ(confirm(), "加入黑名单成功");
    EXPECT_THAT(commands(), ElementsAre(call("leagueService.addFriend", Commander, "北辰"),
                                        call("messageService.addBlock", Commander, "北辰", 1)));
    EXPECT_EQ(offered(), "yn--");

    send(Constants::DO_CLOSE);
    gateway.answer("getMailDetail", "邮件不存在");
    tap("Main_MC/mailBtn");
    tap("Mail_CellMC");
    EXPECT_EQ(confirm(), "邮件不存在");
    // The four dashes come from offered() alone, so both texts must be empty even though another
    // mail was read before.
    EXPECT_EQ(offered() + text("nameTxt") + text("contentTxt"), "----") << "nothing of the mail before";
}

TEST_F(MailTest, HostileTextStaysPlainAndOnlyLocationsAreLinks)
{
    // The long run of letters makes the content higher than its field, which must scroll rather
    // than cut it.
    read(1, Hostile, Hostile, std::string(Hostile) + "[1:100:6]" + std::string(10'000, 'w'));
    EXPECT_EQ(text("nameTxt"), Hostile);
    EXPECT_EQ(text("titleTxt"), Hostile);
    EXPECT_THAT(text("contentTxt"), StartsWith(Hostile));
    const TextField& content = *dynamic_cast<TextArea&>(find("contentTxt")).getTextField();
    EXPECT_FALSE(content.isTruncated()) << "it scrolls";
    // Character 20 lies in the hostile part and character 38 in the bracketed location. Both
    // positions depend on the length of Hostile and must move with it.
    EXPECT_EQ(content.linkAt(content.characterBounds(20).center()), std::nullopt);

    tap(content.localToGlobal(content.characterBounds(38).center()));
    EXPECT_TRUE(has("Map_MC"));
}

TEST_F(MailTest, AReplyIsAddressedAndANewMailIsCheckedButNotTrimmed)
{
    read(1, "北辰", "Re:你好");
    tap("replyBtn");
    EXPECT_FALSE(dynamic_cast<TextField&>(find("nameTxt")).isInput());
    // The prefix is added even if the title already carries one.
    EXPECT_EQ(text("nameTxt") + ' ' + text("titleTxt"), "北辰 Re:Re:你好");
    fill("contentTxt", "收到，今晚八点见。");
    expectFinished("mail-writer");

    send(Constants::DO_CLOSE);
    tap("Main_MC/mailBtn");
    tap("writeBtn");
    calls();
    // The fields are checked in this order, so filling one moves the complaint to the next. Two
    // spaces count as empty, yet the spaces around a real title or content are sent as typed.
    for (const auto& [name, complaint, value] : {std::tuple("nameTxt", "请输入收件人名称", "北辰"),
                                                 {"titleTxt", "请输入邮件标题", " 标题 "},
                                                 {"contentTxt", "请输入邮件正文内容", " 正文 "}}) {
        EXPECT_EQ(text(name), "");
        fill(name, "  ");
        tap("sendBtn");
        EXPECT_EQ(confirm(), complaint);
        fill(name, value);
    }
    gateway.answer("sendMail", "对方的邮箱满了");
    tap("sendBtn");
    EXPECT_EQ(confirm(), "对方的邮箱满了");
    // A single sendMail also proves that the three incomplete attempts sent nothing.
    EXPECT_THAT(commands(),
                ElementsAre(call("messageService.sendMail", Commander, "", "北辰", 0, " 标题 ", " 正文 ", 0)));

    gateway.forget("sendMail");
    // Sends again without filling anything in, so the refusal must have kept the draft.
    tap("sendBtn");
    EXPECT_EQ(confirm(), "邮件发送成功");
    EXPECT_TRUE(has("Mail_MC"));
}

} // namespace
} // namespace quarn::test
