#pragma once

#include "drive/Driver.h"
#include "framework/utils/Any.h"
#include "launch/Client.h"
#include "support/FakeGateway.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace quarn::test {

/// The whole game with a sandbox of its own, played through the driver's operations. `gateway` can script any answer.
class GameTest : public testing::Test, protected Driver {
protected:
    static constexpr const char* Commander = "远航者";

    /// A veteran has a developed base, a moon, a colony, every unit and a full bag.
    enum class Start { Newcomer, Veteran };

    explicit GameTest(int screenWidth = 640)
        : Driver(screenWidth, screenWidth * 3 / 2)
    {}

    /// Starts the client and skips the intro, which leaves the login screen. Change `settings` before.
    void launch();
    /// Launches, creates `Commander` and closes whatever a first login opens. That leaves the main screen, and no
    /// calls.
    void enterGame(Start start = Start::Veteran);

    /// For what no tap can reach.
    void send(std::string_view notification, Any body = {}, std::string_view type = {});

    /// The text of the message popup, or "" when none shows.
    std::string message() const;
    /// Presses the message popup's OK and returns the text that it showed.
    std::string confirm();
    bool isBusy() const { return has("Lib_Progress"); }

    /// The calls since the last time, without the reloads and polls that go out by themselves, and with the
    /// "nebrath." before each method left out.
    std::vector<RemoteCall> commands();

    /// Expects `audit` to find nothing. With QUARN_SHOTS set to a folder, it also saves the picture there as NAME.png.
    void expectFinished(std::string_view name);

    TempDir dataDir;
    Settings settings{.dataDir = dataDir.path()};
    FakeGateway gateway;

private:
    std::optional<Client> m_client;
};

/// `EXPECT_THAT(commands(), ElementsAre(call("buildService.build", 1, 27, 4, 2, 0)));`
template<class... Args>
RemoteCall call(std::string method, const Args&... args)
{
    return {std::move(method), {Value(args)...}};
}

} // namespace quarn::test
