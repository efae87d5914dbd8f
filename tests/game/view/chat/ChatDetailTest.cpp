/*
 * Plays the chat window through the running client: the tests tap, type and let time pass, then
 * compare the recorded commands with posting() and read what the window shows. Incoming lines are
 * set as the gateway's answer to GetMessage and fetched by tapping a filter button, so the answer
 * has to be in place before that tap. Links are checked by position: a character's index gives its
 * bounds, and the centre of those is asked for a link or tapped.
 */
#include "framework/easyui/TextArea.h"
#include "game/model/ChatProxy.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "play/GameTest.h"
#include "play/Pages.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn::test {
namespace {

using namespace testing;

class ChatDetailTest : public GameTest {
protected:
    // The order is that of the picker's buttons, not of the channel numbers sent to the server:
    // Loudspeaker is button 0 but posts as 3, General is 1 and posts as 0, Private is 3 and posts
    // as 2.
    enum Channel { Loudspeaker, General, Legion, Private };

    void SetUp() override
    {
        enterGame();
        tap("Main_MC/chatBtn");
    }

    // Opens the picker by position, which works whichever channel is current; the name of the
    // button changes with the channel, such as schnBtn1 or schnBtn0.
    void pick(Channel channel)
    {
        tap(Point{80, 908});
        tap(concat("chn/chnBtn", static_cast<int>(channel)));
    }

    static RemoteCall posting(const char* to, int channel, const std::string& line)
    {
        return call("chatService.InsertMessage", Commander, to, channel, line);
    }

    const TextField& lines() const { return *dynamic_cast<TextArea&>(find("textArea")).getTextField(); }
};

TEST_F(ChatDetailTest, PostsAndShowsTheNewestLineAtTheBottom)
{
    // An empty box sends nothing, as the single command below proves. The leading blank of the
    // next line is kept in the post and on the screen.
    tap("sendBtn");
    fill("inputTxt", " 大家好");
    tap("sendBtn");
    EXPECT_THAT(commands(), ElementsAre(posting("", 0, " 大家好")));
    EXPECT_THAT(text("textArea"), HasSubstr("[综合]远航者： 大家好"));
    EXPECT_EQ(text("inputTxt"), "");
    const double end = lines().getBounds(nullptr).bottom();
    EXPECT_NEAR(end, 846, 2);
    expectFinished("chat");

    fill("inputTxt", "再说一句");
    key(Key::Enter);
    EXPECT_EQ(text("alert"), "您说话的速度太快了！");
    expectFinished("chat-refused");
    wait(1500);
    // Refused a second time. The first notice is 1.5 seconds old here and would be gone after 1.8
    // more, so full alpha proves that the second restarted the time. Another 800 ms make the
    // second 2.6 seconds old, past its two.
    key(Key::Enter);
    wait(1800);
    EXPECT_EQ(find("alert").alpha(), 1) << "the second text has its own two seconds";
    wait(800);
    EXPECT_TRUE(!has("alert") || find("alert").alpha() == 0);
    EXPECT_EQ(text("inputTxt"), "再说一句");
}

TEST_F(ChatDetailTest, ThePickerChangesChannelHintAndInput)
{
    tap("schnBtn1");
    EXPECT_FALSE(isEnabled("chn/chnBtn2")) << "no legion";
    tap(Point{400, 90});
    EXPECT_FALSE(has("chn"));

    fill("inputTxt", "留着");
    // Typed text survives the change from General to Loudspeaker and keeps the hint away. Entering
    // or leaving Private empties the box, and the hint appears.
    pick(Loudspeaker);
    EXPECT_EQ(text("inputTxt"), "留着");
    EXPECT_TRUE(has("schnBtn0") && !has("schnBtn1") && !has("chn") && !has("noteTxt2"));

    pick(Private);
    EXPECT_EQ(text("inputTxt"), "");
    EXPECT_TRUE(has("noteTxt"));
    tap("inputTxt");
    EXPECT_FALSE(has("noteTxt"));
    type("北辰 在吗");
    key(Key::Enter);
    // In Private the first word is the recipient and the rest is the line, sent with a blank at
    // its end. The name and one blank then stay in the box for the next line.
    EXPECT_THAT(commands(), ElementsAre(posting("北辰", 2, "在吗 ")));
    type("好");
    EXPECT_EQ(text("inputTxt"), "北辰 好");

    pick(Loudspeaker);
    EXPECT_EQ(text("inputTxt"), "");
    EXPECT_TRUE(has("noteTxt2"));

    tap("ChatMC/chnBtn2");
    const Value::Items flags = calls().back().args;
    // The last three arguments are the filter switches; one tap turns off the middle one alone.
    EXPECT_THAT(std::vector(flags.end() - 3, flags.end()), ElementsAre(Value(true), Value(false), Value(true)));
}

TEST_F(ChatDetailTest, TheLoudspeakerNeedsFiftyStarCores)
{
    pick(Loudspeaker);
    fill("inputTxt", "招人");
    // One short of the price of 50: nothing is posted and the text stays in the box, so the second
    // tap can send it.
    ProxyUtils::getPlayer()->setMoneyPoint(49);
    tap("sendBtn");
    EXPECT_EQ(confirm(), "当前的星核不足\n点击 【确定】 购买\n点击 【取消】 返回");
    tap("Recharge_MC/closeBtn");

    ProxyUtils::getPlayer()->setMoneyPoint(50);
    tap("sendBtn");
    EXPECT_THAT(commands(), ElementsAre(posting("", 3, "招人")));
}

TEST_F(ChatDetailTest, AHostileLineIsPlainAndOnlyItsSenderIsALink)
{
    const std::string sender = "O'<i>\"甲";
    const auto line = [&](const std::string& content) {
        return Value::record({{"from_user", sender}, {"type", 0}, {"content", content}});
    };
    gateway.answer("GetMessage", Value::list({line(std::string(10'000, 'w')), line(Hostile)}, {{"time", "9"}}));
    pick(Loudspeaker);
    tap("ChatMC/chnBtn3");
    EXPECT_THAT(text("textArea"), HasSubstr(sender + " : " + Hostile));
    // The text ends with a line break, hence the extra 1. Before the content stand three
    // characters, " : ", so hostileStart - 4 is the last character of the sender's name.
    const int hostileStart = lines().length() - 1 - static_cast<int>(decodeUtf8(Hostile).size());
    for (int index = hostileStart; index < lines().length() - 1; ++index)
        EXPECT_EQ(lines().linkAt(lines().characterBounds(index).center()), std::nullopt) << index;

    tap(lines().localToGlobal(lines().characterBounds(hostileStart - 4).center()));
    EXPECT_EQ(text("inputTxt"), sender + ' ');
    EXPECT_TRUE(has("schnBtn3") && !has("noteTxt") && !has("noteTxt2"));
    pick(Loudspeaker);
    EXPECT_TRUE(has("schnBtn0")) << "the picker followed the link";
}

TEST_F(ChatDetailTest, OfManyEndlessLinesOnlyTheNewestIsShownWhole)
{
    const auto line = [](const std::string& content) {
        return Value::record({{"from_user", "甲"}, {"type", 0}, {"content", content}});
    };
    // Thirty lines in all: a short one, 28 long ones and the newest. Each of the 28 takes 8
    // characters of prefix, 200 of content, the ellipsis and a line break, 210 together. With 12
    // for the first and 10,009 for the last that makes 15,901, under the limit below.
    Value::Items flood(28, line(std::string(10'000, 'o')));
    flood.insert(flood.begin(), line("有人吗"));
    flood.push_back(line(std::string(10'000, 'n')));
    gateway.answer("GetMessage", Value::list(flood, {{"time", "9"}}));
    tap("ChatMC/chnBtn3");
    const std::string shown = text("textArea");
    EXPECT_TRUE(shown.starts_with("[综合]甲 : 有人吗\n[综合]甲 : " + std::string(200, 'o') + "…\n"));
    EXPECT_TRUE(shown.ends_with(std::string(10'000, 'n') + '\n'));
    EXPECT_LT(lines().length(), 17'000);
}

TEST_F(ChatDetailTest, ANameTooLongForAnyCommanderShowsCutAndItsLinkTypesItWhole)
{
    const std::string endless = join(std::vector<std::string>(350'000, "长"), "");
    const std::string shown = join(std::vector<std::string>(13, "长"), "") + "…";
    const std::string hostile = "<a href=x>";
    const auto line = [](const std::string& from, const std::string& to) {
        return Value::record({{"from_user", from}, {"to_user", to}, {"type", 2}, {"content", "在吗"}});
    };
    gateway.answer("GetMessage", Value::list({line("北辰", hostile), line(endless, endless)}, {{"time", "9"}}));
    tap("ChatMC/chnBtn3");
    const std::string lastLines =
        "[私人]北辰 对" + hostile + " 说: 在吗\n[私人]" + shown + " 对" + shown + " 说: 在吗\n";
    EXPECT_THAT(text("textArea"), EndsWith(lastLines));
    expectFinished("chat-long-names");
    const std::u32string all = decodeUtf8(lines().text());
    // Indices count characters, not bytes, so the search runs on decoded text. The recipient's
    // name must show its markup as plain text and carry no link.
    const auto hostileStart = static_cast<int>(all.rfind(decodeUtf8(hostile)));
    for (int index = hostileStart; index < hostileStart + static_cast<int>(decodeUtf8(hostile).size()); ++index)
        EXPECT_EQ(lines().linkAt(lines().characterBounds(index).center()), std::nullopt) << index;

    // Draws what is still pending, so that the render after the empty poll can only report work
    // caused by the poll.
    host().render();
    gateway.answer("GetMessage", Value::list({}, {{"time", "10"}}));
    wait(ChatProxy::POLL_INTERVAL);
    EXPECT_THAT(host().render(), IsEmpty()) << "a poll without news shapes and draws nothing";

    // Ten characters on is still inside the 13 shown of the sender's name, whose link holds the
    // full 350,000.
    const auto senderStart = static_cast<int>(all.find(U'长', hostileStart));
    tap(lines().localToGlobal(lines().characterBounds(senderStart + 10).center()));
    // Compared inside EXPECT_TRUE, so a failure doesn't print two strings of about a megabyte.
    EXPECT_TRUE(text("inputTxt") == endless + ' ') << "the whole name and a blank";
    EXPECT_TRUE(has("schnBtn3"));
}

} // namespace
} // namespace quarn::test
