#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// The yardstick of the drawing budgets: copying one frame of 640 by 960 pixels.
void FrameCopy(benchmark::State& state)
{
    const std::vector<std::uint32_t> source(640 * 960, 0xFF336699);
    std::vector<std::uint32_t> frame(source.size());
    for (auto _ : state) {
        std::memcpy(frame.data(), source.data(), source.size() * sizeof source[0]);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy)->Unit(benchmark::kMicrosecond);

} // namespace
