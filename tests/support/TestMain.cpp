#include "runtime/core/Error.h"
#include "runtime/core/Random.h"

#include <gmock/gmock.h>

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
    return RUN_ALL_TESTS();
}
