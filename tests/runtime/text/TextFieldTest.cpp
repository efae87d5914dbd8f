#include "runtime/text/TextField.h"

#include "runtime/Listening.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TextEvent.h"
#include "runtime/host/Headless.h"
#include "runtime/text/Clipboard.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// The stage is a singleton that outlives the test, so the destructor must take the field off it
// again.
struct Text : testing::Test {
    Text() { Stage::instance().addChild(field); }
    ~Text() override { field->removeFromParent(); }

    void tap(Point point)
    {
        Input::pointerDown(point);
        Input::pointerUp(point);
    }

    void startEditing()
    {
        field->setInput(true);
        field->addEventListener(Event::CHANGE, [this] { ++changes; });
        tap({190, 10});
    }

    Headless host{640, 960};
    Ref<TextField> field = make<TextField>(200, 100);
    int changes = 0;
};

TEST_F(Text, HalfWrittenOrHostileMarkupShowsHarmlessly)
{
    // Entities are decoded once, so &amp;lt; ends as &lt;, and 0x661F and 26143 are the same
    // character. A < before a space is text, an unfinished tag is dropped, and the /> inside a
    // quoted src does not end its tag. A byte that is not UTF-8 and a number beyond Unicode each
    // become U+FFFD.
    const std::pair<std::string, std::string> cases[]{
        {"<body><span class='a'>甲</span><BR/>乙</body>", "甲\n乙"},
        {"&lt;&#x661F;&#26143;&amp;lt; &bogus; &#0; &", "<星星&lt; &bogus; &#0; &"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"甲<font color='#FF", "甲"},
        {"</a></b>甲<img src=\"http://x/>\">乙<", "甲乙"},
        {"<font size='1e9' color=red>\xFF</font>&#99999999;", "\uFFFD\uFFFD"},
        {join(std::vector<std::string>(5000, "<b>"), "") + "深", "深"}};
    for (const auto& [markup, shown] : cases) {
        field->setHtmlText(Markup::trusted(markup));
        host.render();
        EXPECT_EQ(field->text(), shown);
    }
}

TEST_F(Text, OnlyTheClientsOwnEventLinksCanBeTapped)
{
    const std::string name = "'\"><a href='event:x'>";
    std::vector<std::string> links;
    const test::Listening linked(Stage::instance(), TextEvent::LINK,
                                 [&](TextEvent& event) { links.push_back(event.text()); });
    field->setWidth(600);
    field->setStyleSheet({{"a", {.underline = true}}, {".red", {.color = 0xFF0000}}});
    field->setHtmlText(Markup::span("red", Markup::link(name, Markup("甲"))) + "乙" + name
                       + Markup::trusted("<a href='http://x'>丙</a>"));

    // Index 0 is the event link, 1 is plain text, 5 is the < inside the literal name, and the last
    // is a link to a web address. Only the first may fire.
    for (const int index : {0, 1, 5, field->length() - 1})
        tap(field->characterBounds(index).center());
    EXPECT_EQ(links, std::vector{name});
    EXPECT_EQ(field->text(), "甲乙" + name + "丙");
    EXPECT_EQ(field->getTextFormat(0).color, 0xFF0000u);
    EXPECT_EQ(field->getTextFormat(0).underline, true);
    EXPECT_EQ(field->getTextFormat(1).underline, false);
}

TEST_F(Text, ALinksTargetStaysOutOfTheMarkupAndComesBackWhole)
{
    const std::string endless(1 << 20, 't');
    std::vector<std::string> links;
    const test::Listening linked(Stage::instance(), TextEvent::LINK,
                                 [&](TextEvent& event) { links.push_back(event.text()); });
    field->setWidth(600);
    const auto markup = [&](const std::string& last) {
        return "甲" + Markup::span("red", Markup::link(endless, Markup("乙"))) + Markup::trusted("<a>丙</a>")
               + Markup::link(last, Markup("丁"));
    };
    EXPECT_LT(markup("x").source().size(), 100u);
    EXPECT_TRUE(markup("x") == markup("x"));
    EXPECT_FALSE(markup("x") == markup("y"));
    Markup twice = markup("x");
    twice += twice;
    ASSERT_EQ(twice.targets().size(), 4u);
    // Each copy brings two targets, so the fourth is the second one again, moved along by the
    // length of the source in front of it.
    EXPECT_EQ(twice.targets()[3].offset, markup("x").source().size() + twice.targets()[1].offset);

    field->setHtmlText(markup("x"));
    for (int index = 0; index < field->length(); ++index)
        tap(field->characterBounds(index).center());
    ASSERT_EQ(links.size(), 2u);
    // Compared as a bool, because EXPECT_EQ would print a megabyte on failure.
    EXPECT_TRUE(links[0] == endless);
    EXPECT_EQ(links[1], "x");
}

TEST_F(Text, ChineseWrapsBetweenCharactersButNotBeforeAFullStop)
{
    field->setMultiline(true);
    field->setText("一二三四五六七八");
    const double oneLine = field->textHeight();
    field->setText("一二三四五六七八。");
    // Eight characters take 8 * 24 = 192 of the 200, so only the full stop is left over. It may
    // not begin a line, so the eighth character, index 7, moves down with it.
    EXPECT_EQ(field->textHeight(), 2 * oneLine);
    EXPECT_EQ(field->characterBounds(7).y, oneLine);
}

TEST_F(Text, TooLongATextShrinksAndThenIsCutInsideItsBox)
{
    field->setText("一二三四五六七八九十");
    EXPECT_FALSE(field->isTruncated());
    EXPECT_LE(field->characterBounds(9).right(), 200);

    for (const bool multiline : {false, true}) {
        field->setMultiline(multiline);
        field->setText(join(std::vector<std::string>(10'000, "长"), ""));
        EXPECT_TRUE(field->isTruncated());
        // Index 10'000 is one past the last character, and even that place must lie inside the
        // box.
        EXPECT_LE(field->characterBounds(10'000).right(), 200);
        EXPECT_LE(field->characterBounds(10'000).bottom(), 100);
    }
}

TEST_F(Text, AnEndlessTextIsBoundedAndKeepsItsPlaces)
{
    const std::string endless = encodeUtf8(std::u32string(200'000, U'长'));
    field->setText(endless);
    EXPECT_TRUE(field->isTruncated()) << "its width must not overflow";

    field->setMultiline(true);
    field->setHtmlText(Markup(endless.substr(0, 3 * 5000)) + "\n\n甲" + Markup::link("far", Markup("乙")));
    field->setHeight(field->textHeight());
    EXPECT_EQ(field->characterBounds(5003), (Rect{24, (5000 / 8 + 1) * 32, 24, 32}));
    EXPECT_EQ(field->linkAt(field->characterBounds(5003).center()), "far");

    field->setMultiline(false);
    field->setText("");
    startEditing();
    Input::textInput(endless);
    Input::textInput("短");
    EXPECT_EQ(field->length(), TextLayout::capacity(false));
    Input::keyDown(Key::SelectAll);
    host.render();
    // The field is full, so this typing succeeds only because it replaces the selection.
    Input::textInput("短");
    EXPECT_EQ(field->text(), "短");
}

TEST_F(Text, EditsByCharacterWithSelectionAndClipboard)
{
    startEditing();
    Input::textInput("星😀海\n");
    Input::keyDown(Key::Left);
    Input::keyDown(Key::Backspace);
    EXPECT_EQ(field->text(), "星海");

    Input::keyDown(Key::End, {.shift = true});
    Input::keyDown(Key::Cut);
    Input::keyDown(Key::Home);
    // The caret is at the start with nothing before it, so this changes nothing and is not
    // counted. The four changes are the typing, the first Backspace, the cut and the paste.
    Input::keyDown(Key::Backspace);
    Input::keyDown(Key::Paste);
    EXPECT_EQ(field->text(), "海星");
    EXPECT_EQ(changes, 4);

    field->setRestriction("0-9");
    Clipboard::setText("1a-2");
    Input::keyDown(Key::SelectAll);
    Input::keyDown(Key::Paste);
    EXPECT_EQ(field->text(), "12");
}

TEST_F(Text, ACompositionShowsInPlaceAndSwallowsEnter)
{
    startEditing();
    int enters = 0;
    field->addEventListener(KeyboardEvent::KEY_DOWN, [&] { ++enters; });
    Input::composition("xing", 4);
    // While a composition is open, Enter must not reach the listener. Only after textInput commits
    // the character does the next Enter count.
    Input::keyDown(Key::Enter);
    EXPECT_GT(field->editor()->caretBox().x, 30);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(enters, 0);

    Input::textInput("星");
    Input::keyDown(Key::Enter);
    EXPECT_EQ(field->text(), "星");
    EXPECT_EQ(enters, 1);
}

TEST_F(Text, TheCaretStaysInSightAndFocusGoesBeforeAPressElsewhereActs)
{
    startEditing();
    Input::textInput("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_LE(field->characterBounds(19).right(), 200.5);

    std::string log;
    field->addEventListener(Event::FOCUS_OUT, [&] { log += "out "; });
    const test::Listening pressed(Stage::instance(), PointerEvent::types().press, [&] { log += "press "; });
    tap({400, 400});
    tap({10, 10});
    field->removeFromParent();
    // The tap outside gives "out press", the tap back inside gives "press", and removing the
    // focused field gives the last "out".
    EXPECT_EQ(log, "out press press out ");
    EXPECT_EQ(Loop::nextDue(), std::nullopt) << "the caret has stopped blinking";
}

} // namespace
} // namespace quarn
