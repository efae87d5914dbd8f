#include "Game.h"

#include <benchmark/benchmark.h>

namespace quarn::bench {
namespace {

void MainScreenFull(benchmark::State& state)
{
    Headless& host = game().host();
    for (auto _ : state) {
        host.invalidate();
        host.render();
    }
}
BENCHMARK(MainScreenFull)->Unit(benchmark::kMicrosecond);

/// One display frame in which only the animations move.
void MainScreenIdle(benchmark::State& state)
{
    Headless& host = game().host();
    for (auto _ : state) {
        host.wait(1000 / Loop::FrameRate + 1);
        host.render();
    }
}
BENCHMARK(MainScreenIdle)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarn::bench
