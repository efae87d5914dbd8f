// The tests that RunnerTest has the shared main run apart. Most of them misbehave on purpose, each in its own way, so
// this program is run by that test alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

int testsRunHere = 0;

TEST(Cases, Passes)
{
    SUCCEED();
}

TEST(Cases, Fails)
{
    ADD_FAILURE() << "a failure of its own";
}

TEST(Cases, Crashes)
{
    std::abort();
}

TEST(Cases, ReadsFreedMemory)
{
    std::vector<int> numbers{1};
    const int& first = numbers.front();
    numbers.resize(1000);
    EXPECT_EQ(first, 1);
}

TEST(Cases, Hangs)
{
    for (;;)
        pause();
}

TEST(Cases, Skips)
{
    GTEST_SKIP() << "for the runner's test";
}

TEST(Cases, DISABLED_RunsOnlyWhenAsked)
{
    SUCCEED();
}

TEST(Alone, First)
{
    EXPECT_EQ(++testsRunHere, 1);
}

TEST(Alone, Second)
{
    EXPECT_EQ(++testsRunHere, 1);
}

TEST(Alone, SeesTheSettings)
{
    EXPECT_STREQ(std::getenv("QUARN_SHOTS"), "/shots/of/the/runner");
}

} // namespace
