/*
 * Tries small tools on a live stage: links on a text field, a search box and a countdown. The
 * fixture builds one clip, puts it on the stage and notes the notifications that taps give rise
 * to. A test attaches a tool to the clip, taps, and compares the recorded list at the end, so a
 * tap that must do nothing shows as a missing entry.
 */
#include "drive/Driver.h"
#include "framework/Hearing.h"
#include "game/model/core/Constants.h"
#include "game/model/core/assert/AssertResult.h"
#include "game/model/core/transaction/ConstructionTransactions.h"
#include "game/tools/AssertLink.h"
#include "game/tools/LocationLink.h"
#include "game/tools/SearchPanel.h"
#include "game/tools/TickerViewer.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

#include <gmock/gmock.h>

#include <list>

namespace quarn::test {
namespace {

using testing::ElementsAre;

// Members are initialised in declaration order before the constructor body runs, so clip must stay
// above line, which is looked up in it. The hearings write to sent and stand below it, so they are
// destroyed first.
struct Tools : testing::Test, Driver {
    Tools()
    {
        Stage::instance().setInputMode(InputMode::Touch);
        Stage::instance().addChild(clip);
        for (const auto name : {Constants::DO_MAP, Constants::DO_NEBULA, Constants::DO_BUILDDETAIL}) {
            m_hearings.emplace_back(name, [this](const Notification& n) {
                sent.push_back(concat(n.getName(), ' ', n.getBody().toString()));
            });
        }
    }
    ~Tools() override { clip->removeFromParent(); }

    Ref<MovieClip> clip = Library::create(Library::define(
        R"(<symbol name="Test"><text name="line" w="600" h="200" multiline="true"/><search name="search" y="300"/></symbol>)"));
    TextField* line = clip->text("line");
    std::vector<std::string> sent;

private:
    std::list<Hearing> m_hearings;
};

TEST_F(Tools, CoordinatesInATextBecomeLinksAndAPlayersMarkupDoesNot)
{
    // Two colons in brackets make a link, even with nothing between them as in [::], and a link
    // gets two spaces on both sides. [1:2] has one colon and stays plain, and the a tag appears as
    // typed text. Of the four taps only 345 and :: send something.
    LocationLink::addTextLink(line, Markup("去[12:345:6]或[[::][1:2]<a href='event:9:9:9'>点</a>[a:1:2"));
    EXPECT_EQ(line->text(), "去  [12:345:6]  或[  [::]  [1:2]<a href='event:9:9:9'>点</a>[a:1:2");
    for (const char* words : {"345", "::", "1:2]", "点"})
        tapWords("line", words);
    LocationLink::removeTextLink(line);
    tapWords("line", "345");
    EXPECT_THAT(sent, ElementsAre("doMap 12:345:6", "doNebula "));
}

TEST_F(Tools, AWholeFieldLeadsToItsPlaceWhileItHasOne)
{
    // The link is set before the text and must survive setText.
    LocationLink::setLink(line, Location(0, 5, 3));
    line->setText("目标");
    tap(Point{5, 5});
    EXPECT_EQ(line->getTextFormat().underline, true);
    LocationLink::setLink(line, std::nullopt);
    tap(Point{5, 5});
    EXPECT_THAT(sent, ElementsAre("doMap 0:5:3"));
}

TEST_F(Tools, OnlyAnUnmetRequirementOnAFacilityOpensSomething)
{
    const auto mine = Building::getBuildingByID(0);
    line->setText("需要");
    AssertLink::addAssertLink(line, make<AssertResult>("building", mine));
    tap(Point{5, 5});
    // This requirement is unmet, hence the underline, but it has no facility to open. The met one
    // below loses the underline too, so only the first tap is recorded.
    AssertLink::addAssertLink(line, make<AssertResult>("hasMoon"));
    tap(Point{5, 5});
    EXPECT_EQ(line->getTextFormat().underline, true);
    AssertLink::addAssertLink(line, make<AssertResult>("building", mine, 1, 1, true));
    tap(Point{5, 5});
    EXPECT_EQ(line->getTextFormat().underline, false);
    EXPECT_THAT(sent, ElementsAre("doBuildDetail [object]"));
}

TEST_F(Tools, TheSearchBoxIgnoresAnEmptyTextButNotBlanks)
{
    const auto panel = SearchPanel::create(clip->child("search"));
    std::string log;
    panel->addSearchListener([&] { log += "search(" + panel->getSearchText() + ") "; });
    // The listener reads the text while it is called, so the empty brackets in the log show that
    // the box is cleared before listeners run.
    panel->addResetListener([&] { log += "reset(" + panel->getSearchText() + ")"; });
    tap("searchBtn");
    EXPECT_FALSE(has("resetBtn"));
    fill("search/txt[0]", "  ");
    tap("searchBtn");
    tap("resetBtn");
    EXPECT_EQ(log, "search(  ) reset()");
}

TEST_F(Tools, ACountdownRunsItsCompletionOnce)
{
    const auto job = make<BuildTransaction>(nullptr);
    job->setNeedTime(3000);
    job->start();
    int completions = 0;
    const auto viewer = TickerViewer::create(line, job, [&] { ++completions; });
    EXPECT_EQ(line->text(), "00:00:03");
    wait(1050);
    EXPECT_EQ(line->text(), "00:00:02");
    // In all 6050 ms pass for a job of 3000 ms, time enough for a repeated completion to raise the
    // count above 1.
    wait(5000);
    viewer->destroy();
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace quarn::test
