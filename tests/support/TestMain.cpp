#include "runtime/core/Error.h"
#include "runtime/core/Random.h"
#include "runtime/device/Device.h"
#include "runtime/device/Sound.h"
#include "support/Folders.h"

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
    testing::InitGoogleMock(&argc, argv);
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
