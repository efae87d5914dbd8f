// Two clients with different accounts on one sandbox.

#include "play/Child.h"
#include "runtime/core/Strings.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace quarn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A player's client with a data folder of its own. The folder is the first base class, so it
// exists before the client starts and is removed only after the client has ended.
class Seat : private TempDir, public DriveChild {
public:
    Seat(const SandboxChild& sandbox, const std::string& account, std::string commander)
        : DriveChild({"--gateway", sandbox.address(), "--account", account, "--data-dir", path()})
        , name(std::move(commander))
    {
        // Runs in the body because the name, a member, is set only after both base classes.
        enterGame(name);
    }

    /// Goes to a screen from the main screen, and runs the script there.
    void visit(std::string_view notification, std::string_view script = "wait 0") const
    {
        // Closing everything first makes the visit independent of the screen that the last step
        // left open. The default script does nothing but keeps the last line a valid command.
        run(concat("send doClose\nsend ", notification, '\n', script));
    }

    /// Presses the message popup's OK and returns the text that it showed.
    std::string confirm() const
    {
        // The text is read first, since the tap closes the popup.
        std::string shown = text("Lib_Alert/txt[0]");
        run("tap Lib_Alert/doBtn");
        return shown;
    }

    /// The channel is the number of the picker's button.
    void say(int channel, std::string_view line) const
    {
        visit("doChat",
              concat("wait 5000\ntap 80 908\ntap chn/chnBtn", channel, "\nfill inputTxt ", line, "\ntap sendBtn"));
    }

    std::string chat() const
    {
        // Opens the chat anew each time, so that it shows what the others have written since.
        visit("doChat");
        return text("textArea");
    }

    // Expects a letter to be open already, and leaves the answer's popup to the caller.
    void sendMail(std::string_view content) const { run(concat("fill contentTxt ", content, "\ntap sendBtn")); }

    void search(std::string_view words) const { run(concat("fill searchPanel/txt ", words, "\ntap searchBtn")); }

    const std::string name;
};

// The members are built from the top down and destroyed in reverse, so both clients end before the
// sandbox and its folder. The names carry markup, a quote and brackets, which must reach the other
// player unchanged.
class TwoCommanders : public testing::Test {
protected:
    TempDir world;
    SandboxChild sandbox{{"--veterans", "--data-dir", world.path()}};
    Seat ann{sandbox, "ann", "安<b>'娜"};
    Seat bob{sandbox, "bob", "鲍(勃)"};
};

TEST_F(TwoCommanders, ChatMailBefriendAndBlock)
{
    ann.say(1, "大家好");
    ann.say(0, "全服注意");
    // A private line starts with the receiver's name and a space. The receiver sees only what
    // comes after them.
    ann.say(3, bob.name + " 悄悄话");
    EXPECT_THAT(bob.chat(),
                AllOf(HasSubstr("[综合]" + ann.name + " : 大家好"), HasSubstr("[喇叭]" + ann.name + " : 全服注意"),
                      HasSubstr("[私人]" + ann.name + " : 悄悄话")));

    ann.visit("doRank");
    ann.search(bob.name);
    ann.run("tap Rank_CellMC\ntap mailBtn\nfill titleTxt 你好");
    ann.sendMail("交个朋友吧");
    EXPECT_EQ(ann.confirm(), "邮件发送成功");

    bob.visit("doMail", "tap =你好");
    EXPECT_EQ(bob.text("contentTxt"), "交个朋友吧");
    bob.run("tap replyBtn");
    bob.sendMail("好啊");
    EXPECT_EQ(bob.confirm(), "邮件发送成功");
    bob.visit("doRank");
    bob.search(ann.name);
    bob.run("tap Rank_CellMC\ntap addBtn");
    EXPECT_EQ(bob.confirm(), "好友申请已经送达，请等待对方确认");

    // A request for friendship arrives as a letter, and is accepted there.
    ann.visit("doMail", "tap =申请好友\ntap agreeBtn");
    EXPECT_EQ(ann.confirm(), "同意申请成功");
    bob.visit("doFriend");
    EXPECT_EQ(bob.text("Friend_ListCellMC/nameTxt"), ann.name);

    // Bob is blocked from the reply that he has sent, so his next letter must be refused.
    ann.visit("doMail", "tap =Re:你好\ntap banBtn\ntap Lib_Alert/doBtn");
    EXPECT_EQ(ann.confirm(), "加入黑名单成功");
    bob.visit("doMail", "tap =你好\ntap replyBtn");
    bob.sendMail("怎么了");
    EXPECT_EQ(bob.confirm(), "对方拒绝接收您的邮件！");

    ann.visit("doFriend", "tap tab2\ntap releaseBtn");
    EXPECT_EQ(ann.confirm(), "释放成功！");
    // The refused letter is still open with its text, so once he is released a single tap sends
    // it.
    bob.run("tap sendBtn");
    EXPECT_EQ(bob.confirm(), "邮件发送成功");
}

TEST_F(TwoCommanders, RunALegionTogether)
{
    ann.visit("doLegion", "tap createBtn\nfill input 曙光远征军\ntap createBtn");
    bob.visit("doLegion", "tap listBtn");
    bob.search("曙光");
    bob.run("tap applyBtn");
    EXPECT_EQ(bob.confirm(), "申请加入军团成功，请等待审核！");

    // Ann is still in the legion that she has just founded, where this tab lists the applicants.
    ann.run("tap tab5");
    EXPECT_EQ(ann.text("Legion_CheckCellMC/nameTxt"), bob.name);
    ann.run("tap passBtn");
    EXPECT_EQ(ann.confirm(), "通过审核成功");

    bob.visit("doLegion");
    EXPECT_THAT(bob.text("textArea"), HasSubstr(ann.name + " 创建了军团"));
    bob.run("tap Legion_ViewMC/tab3");
    // Each of the four rows has its own field and button, and 10 are given through each before Ann
    // upgrades the legion.
    for (int row = 0; row < 4; ++row) {
        bob.run(concat("fill ai", row, " 10\ntap db", row));
        EXPECT_EQ(bob.confirm(), "贡献成功");
    }
    bob.say(2, "勋章捐好了");
    EXPECT_THAT(ann.chat(), HasSubstr("[军团]" + bob.name + " : 勋章捐好了"));

    ann.visit("doLegion", "tap tab4\ntap upgradeBtn\ntap tab6\nfill innerEditTxt 周六集合\ntap doInnerBtn");
    EXPECT_EQ(ann.confirm(), "公告修改成功");
    ann.run("tap Legion_ViewMC/tab2");
    // Two promotions lift Bob from a new member to deputy leader. He is the second row.
    for (int step = 0; step < 2; ++step) {
        ann.run("tap Legion_MemberCellMC[1]/upBtn\ntap Lib_Alert/doBtn");
        EXPECT_EQ(ann.confirm(), "提拔成员成功");
    }

    // The legion is opened again to load the new level and notice.
    bob.visit("doLegion");
    EXPECT_EQ(bob.text("levelTxt"), "2");
    bob.run("tap tab6");
    EXPECT_EQ(bob.text("innerEditTxt"), "周六集合");
    bob.run("tap Legion_ViewMC/tab1");
    EXPECT_EQ(bob.text("posTxt"), "副军团长");
    bob.run("tap exitBtn\ntap Lib_Alert/doBtn");
    EXPECT_TRUE(bob.has("Legion_CreateIndexMC"));

    ann.visit("doLegion");
    // With Bob gone, one member is left of the 22 that the legion has room for.
    EXPECT_EQ(ann.text("memberNumTxt"), "1/22");
    ann.say(2, "只剩我了");
    // Having left the legion, Bob must no longer receive its channel.
    EXPECT_THAT(bob.chat(), Not(HasSubstr("只剩我了")));
}

} // namespace
} // namespace quarn::test
