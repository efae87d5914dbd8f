#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/device/Device.h"
#include "runtime/device/Sound.h"
#include "support/Folders.h"
#include "support/Isolation.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Fails a test during which an exception left a handler.
class FaultWatch : public testing::Environment {
    void TearDown() override { EXPECT_EQ(quarn::takeFaultCount(), 0) << "see the faults on standard error"; }
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    // The singletons hold one game a process. Several tests run apart; one, as ctest runs each, runs here.
    if (const auto tests = quarn::test::testsToRunApart(argc, argv); !tests.empty())
        return quarn::test::runEachApart(tests, arguments);
    testing::AddGlobalTestEnvironment(new FaultWatch); // GoogleTest takes it over
    quarn::Random::seed(1);

    // No test touches the user's data, speakers or browser.
    const quarn::test::TempDir dataDir;
    quarn::Device::setDataDir(dataDir.path());
    setenv("XDG_DATA_HOME", dataDir.path().c_str(), 1); // for the programs that a test starts
    quarn::Device::setBrowser([] {});
    quarn::Sound::setEnabled(false);
    return RUN_ALL_TESTS();
}
