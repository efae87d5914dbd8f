#include "framework/easyui/DataList.h"
#include "framework/easyui/ListCell.h"
#include "framework/easyui/UIManager.h"
#include "runtime/display/Renderer.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace quarn {
namespace {

class RowCell : public ListCell<int> {
public:
    RowCell()
        : ListCell("Bench_Row")
    {}

private:
    void show(const int& row) override
    {
        clip().text("nameTxt")->setText(concat("指挥官 ", 10'000 + row));
        clip().text("scoreTxt")->setNumber(1'000'000 - row);
    }
};

/// One frame of a scrolling list: the move, the rebinding and the drawing. It goes to and fro over 1000 pixels at the
/// list's end, so that both lengths draw the same and only the row count differs.
void ListScroll(benchmark::State& state)
{
    UIManager::setInputMode(UIManager::INPUTMODE_TOUCH);
    Library::define(R"(<symbol name="Bench_Row"><cell w="600" h="96"/>
        <text name="nameTxt" x="20" y="30" w="300"/><text name="scoreTxt" x="380" y="30" w="200" align="right"/></symbol>)");
    const auto screen = Library::create(Library::define(R"(<symbol name="Bench_List"><screen title="排行"/>
        <list name="list" x="20" y="204" w="600" h="720"/></symbol>)"));
    const auto list = DataList::createDataListOnStage(screen->child("list"), cellClass<RowCell>());
    std::vector<int> rows(static_cast<std::size_t>(state.range(0)));
    std::iota(rows.begin(), rows.end(), 0);
    list->setListData(rows);
    Stage::instance().addChild(screen);
    Loop::advance(100);

    const Surface frame(Stage::instance().screenWidth(), Stage::instance().screenHeight(), true);
    Renderer renderer;
    const double end = list->getViewport()->getContentYInViewportRect(-1e9);
    int step = 0;
    for (auto _ : state) {
        list->getController()->moveTo(0, end + 25 * std::abs(++step % 80 - 40));
        benchmark::DoNotOptimize(renderer.render(frame));
    }
    screen->removeFromParent();
}
BENCHMARK(ListScroll)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarn
