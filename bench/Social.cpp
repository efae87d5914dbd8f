#include "Game.h"
#include "framework/easymvc/Sender.h"
#include "game/model/ChatProxy.h"
#include "game/model/Model.h"
#include "runtime/core/Strings.h"

#include <benchmark/benchmark.h>

// This file sorts, and so links, after Openings.cpp: the megabytes of names below would otherwise raise the peak memory
// that FirstOpening reports.

namespace quarn::bench {
namespace {

/// A private line between two other players, whose names have at least `nameBytes` bytes.
Ref<Chat> lineBetween(int index, std::size_t nameBytes)
{
    const auto name = [&](std::string_view who) {
        std::string name = concat(who, index);
        name.resize(std::max(name.size(), nameBytes), 'n');
        return name;
    };
    const Ref<Chat> line = make<Chat>();
    line->setType(2);
    line->setFromPlayer(name("北辰"));
    line->setToPlayer(name("白鹭"));
    line->setContent(concat("第", index, "句"));
    return line;
}

/// What the screens make of the answer to one poll, and the frame after it: the chat screen with `chat`, which shapes
/// the whole list, and the main screen's chat line without, which shapes the newest line. The proxy keeps thirty lines,
/// between players whose names have `nameBytes` bytes. With `news` the answer brings a new line and the oldest goes;
/// without, it brings the same list again. The proxy's notification is sent from here, without a call: decoding a new
/// line with names of a megabyte takes some milliseconds by itself, which is the decoder's time and not the screens'.
void ChatPoll(benchmark::State& state)
{
    test::Driver& driver = game();
    const auto nameBytes = static_cast<std::size_t>(state.range(0));
    const bool news = state.range(1) != 0;
    const bool chat = state.range(2) != 0;
    std::vector<Ref<Chat>> said;
    for (int index = 0; index <= static_cast<int>(ChatProxy::MAX_LINES); ++index)
        said.push_back(lineBetween(index, nameBytes));
    std::size_t oldest = 0;
    const auto answer = [&] {
        std::vector<Ref<Chat>> kept;
        for (std::size_t index = 0; index < ChatProxy::MAX_LINES; ++index)
            kept.push_back(said[(oldest + index) % said.size()]);
        Sender::getInstance().sendNotification(ChatProxy::GETMESSAGECOMPLETED, kept);
        driver.host().render();
    };

    if (chat)
        driver.tap("Main_MC/chatBtn");
    answer();
    for (auto _ : state) {
        oldest += news ? 1 : 0;
        answer();
    }

    // Shows the proxy's own lines again.
    Model::chatProxy()->getMessage1();
    driver.wait(0);
    if (chat)
        driver.tap("ChatMC/closeBtn");
}
BENCHMARK(ChatPoll)
    ->ArgNames({"nameBytes", "news", "chat"})
    ->ArgsProduct({{8, 1 << 20}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarn::bench
