#include "runtime/net/Amf.h"
#include "sandbox/Platform.h"
#include "sandbox/Server.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace quarn {
namespace {

/// The sandbox's answer to the login of a commander with a developed base.
amf::Message fullSnapshot()
{
    sandbox::Server server({.seed = 1, .veterans = true});
    std::string token;
    const auto call = [&](const std::string& method, Value::Items args) {
        return server.answer({"nebrath.loginService." + method, "/1", Value::list(std::move(args))}, token);
    };
    const Value account = call("userLogin_ios_new", {"bench", sandbox::ticketOf("bench"), 2}).body["userid"];
    call("register", {"指挥官", "assets/player/p_1.jpg", account, "32"});
    amf::Message snapshot = call("DoLogin", {0, "指挥官", "", "", 2});
    if (!snapshot.body.has("buildArray"))
        throw Error("no snapshot: " + snapshot.body.toJson());
    return snapshot;
}

void decodeSnapshot(benchmark::State& state, amf::Version version)
{
    const std::string bytes = amf::encodePacket({.version = version, .messages = {fullSnapshot()}});
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::decodePacket(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

/// Decoding a snapshot, in either version, must take no longer than `SnapshotJson`.
void SnapshotAmf(benchmark::State& state)
{
    decodeSnapshot(state, amf::Version::Amf3);
}
BENCHMARK(SnapshotAmf)->Unit(benchmark::kMicrosecond);

void SnapshotAmf0(benchmark::State& state)
{
    decodeSnapshot(state, amf::Version::Amf0);
}
BENCHMARK(SnapshotAmf0)->Unit(benchmark::kMicrosecond);

/// The yardstick: the same data as JSON, parsed by a well-known library.
void SnapshotJson(benchmark::State& state)
{
    const std::string text = fullSnapshot().body.toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SnapshotJson)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarn
