#include "Game.h"
#include "play/Roads.h"
#include "play/Tour.h"
#include "runtime/core/Strings.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

namespace quarn::bench {
namespace {

/// From the end of the start delay to the first picture of the intro.
void FirstIntroFrame(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(secondsToFirstFrame());
}
BENCHMARK(FirstIntroFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The slowest first opening of a screen or tab page: the tap, the sandbox's answers and the drawing.
void FirstOpening(benchmark::State& state)
{
    test::Driver& driver = game();
    test::Tour tour(driver);
    std::vector<std::pair<double, std::string_view>> openings;
    for (auto _ : state) {
        for (const test::Road& road : test::roads()) {
            const auto lastInput = tour.approach(road.steps);
            driver.host().render();
            openings.emplace_back(secondsOf([&] {
                                      lastInput();
                                      driver.host().render();
                                  }),
                                  road.name);
            driver.findWayToMainScreen();
        }
        std::ranges::sort(openings, std::greater());
        state.SetIterationTime(openings.front().first);
    }

    std::string slowest;
    for (const auto& [seconds, name] : std::span(openings).first(5))
        slowest += concat(name, ' ', toFixed(seconds * 1000, 1), ", ");
    state.SetLabel(concat(slowest, "median ", toFixed(openings[openings.size() / 2].first * 1000, 1)));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    driver.tap("console/tab0");
}
BENCHMARK(FirstOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarn::bench
