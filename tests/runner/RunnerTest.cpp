/*
 * Starts a separate program of small, mostly misbehaving tests through the shell and judges the
 * runner by its exit status and printed text. Most tests here call `runCases` with flags and
 * settings and compare the `Outcome`; the filter table calls `filterSelects` directly instead.
 * Names and counts are matched literally, so adding or renaming a case in that program changes
 * what has to be expected here.
 */
#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "support/Isolation.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace quarn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Outcome {
    // Stays -1 if the pipe cannot be opened, which no real exit status from 0 to 255 can be
    // mistaken for.
    int status = -1;
    std::string output;
};

/// Runs the program of cases by hand, with a setting for its tests to see, after what the shell is given first: more
/// settings, or a program that starts it.
Outcome runCases(std::string_view arguments, std::string_view first = "")
{
    // Settings stand in front of the program, so they hold for this one command. If `env` comes
    // first, it reads the same NAME=value word to the same effect. Joining stderr to stdout brings
    // sanitizer reports into the compared text.
    const std::string command = concat(first, " QUARN_SHOTS=/shots/of/the/runner '", files::programDir(),
                                       "/runner-cases' ", arguments, " 2>&1");
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    Outcome run;
    char buffer[4096];
    // Reads to the end before `pclose`. Closing earlier would let the program die of SIGPIPE at
    // its next write.
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    // `pclose` gives a wait status, not an exit code: on Linux an exit with 1 arrives as 256. An
    // end by a signal becomes -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Runner, RunsEachTestApartAndNamesEveryFailure)
{
    // A filter with just a negative part selects the rest: five of Cases, without the disabled
    // one, and three of Alone make 8. Alone.First and Alone.Second both expect a process-wide
    // counter to reach 1, so they can both pass only in separate processes.
    const Outcome run = runCases("--gtest_filter=-Cases.Hangs");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output,
                AllOf(HasSubstr("Running 8 tests from 2 test suites, each in a process of its own"),
                      HasSubstr("[       OK ] Cases.Passes ("), HasSubstr("[       OK ] Alone.First ("),
                      HasSubstr("[       OK ] Alone.Second ("), HasSubstr("[       OK ] Alone.SeesTheSettings ("),
                      HasSubstr("[  SKIPPED ] Cases.Skips ("), HasSubstr("a failure of its own"),
                      HasSubstr("AddressSanitizer: heap-use-after-free"), Not(HasSubstr("RunsOnlyWhenAsked"))));
    EXPECT_THAT(run.output, HasSubstr("[==========] 8 tests from 2 test suites ran."));
    // Of the 8, four pass, one skips and three fail. The exit status of Cases.ReadsFreedMemory is
    // left open, because AddressSanitizer's exit code can be configured.
    EXPECT_THAT(run.output, HasSubstr("\n[  PASSED  ] 4 tests.\n"
                                      "[  SKIPPED ] 1 test, listed below:\n"
                                      "[  SKIPPED ] Cases.Skips\n"
                                      "[  FAILED  ] 3 tests, listed below:\n"
                                      "[  FAILED  ] Cases.Fails: exit status 1\n"
                                      "[  FAILED  ] Cases.Crashes: killed by signal 6 (Aborted)\n"
                                      "[  FAILED  ] Cases.ReadsFreedMemory: exit status "));
    EXPECT_THAT(run.output, HasSubstr("\n 3 FAILED TESTS\n"));
    EXPECT_EQ(run.output.find("1 FAILED TEST\n"), std::string::npos) << "the frame of each test is left out";
    // Searching on from one past the first hit finds a second one. The opening bracket keeps the
    // summary's "Cases.Fails:" from counting as a repetition.
    const std::size_t failure = run.output.find("[  FAILED  ] Cases.Fails (");
    EXPECT_EQ(run.output.find("[  FAILED  ] Cases.Fails (", failure + 1), std::string::npos) << "said once";
}

TEST(Runner, EndsATestThatRunsPastItsTimeLimit)
{
    // Cases.Hangs pauses in an endless loop, so nothing but the limit ends it. Cases.Passes runs
    // along to show that a killed neighbour does not spoil its result.
    const Outcome run = runCases("--gtest_filter=Cases.Hangs:Cases.Passes", "QUARN_TEST_TIMEOUT=2");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output,
                AllOf(HasSubstr("[       OK ] Cases.Passes ("),
                      HasSubstr("\n[  FAILED  ] Cases.Hangs: ran past its time limit of 2 s and was killed\n")));
}

TEST(Runner, PassesWhenEverySelectedTestPassesWhateverTheOutputSettings)
{
    // Three tests of Alone and the disabled one make 4. In plain GoogleTest, brief output would
    // drop the OK lines, colour would put escape codes before the name, and the time setting would
    // drop the bracket after it. The literal matches below hold only if none of this reaches the
    // runner's lines.
    const Outcome some = runCases(
        "--gtest_filter='Alone.*:Cases.DISABLED_*' --gtest_also_run_disabled_tests --gtest_brief=1 --gtest_color=yes",
        "GTEST_PRINT_TIME=0");
    EXPECT_EQ(some.status, 0) << some.output;
    EXPECT_THAT(some.output, AllOf(HasSubstr("[       OK ] Cases.DISABLED_RunsOnlyWhenAsked ("),
                                   HasSubstr("[  PASSED  ] 4 tests.\n"), Not(HasSubstr("FAILED"))));

    // A word without a dash is no flag, and asks for no help. An ignored SIGCHLD is the runner's to take back.
    const Outcome others = runCases("--gtest_filter=-Cases.* gtest_word", "env --ignore-signal=CHLD");
    // While SIGCHLD is ignored, the kernel reaps children by itself and waiting for them fails
    // with ECHILD, so their exit statuses would be lost.
    EXPECT_EQ(others.status, 0) << others.output;
    EXPECT_THAT(others.output, AllOf(HasSubstr("each in a process of its own"), HasSubstr("[  PASSED  ] 3 tests.\n")));
}

TEST(Runner, FailingFastStartsNoTestAfterTheFirstFailure)
{
    // Cases.Hangs comes after the failure and must be listed as skipped. Had it been started, it
    // would be killed after 20 s and counted as failed.
    const Outcome run =
        runCases("--gtest_filter=Cases.Passes:Cases.Fails:Cases.Hangs --gtest_fail_fast", "QUARN_TEST_TIMEOUT=20");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("\n[  PASSED  ] 1 test.\n"
                                      "[  SKIPPED ] 1 test, listed below:\n"
                                      "[  SKIPPED ] Cases.Hangs\n"
                                      "[  FAILED  ] 1 test, listed below:\n"
                                      "[  FAILED  ] Cases.Fails: exit status 1\n"));
}

TEST(Runner, RepeatsAndShardsByRoundsOfChildren)
{
    // The counter in Alone.First and Alone.Second has to start at 0 again in the second round,
    // which takes new processes. The summary counts 3 for a round, not 6 for both.
    const Outcome twice = runCases("--gtest_filter='Alone.*' --gtest_repeat=2");
    EXPECT_EQ(twice.status, 0) << twice.output;
    EXPECT_THAT(twice.output, AllOf(HasSubstr("Repeating all tests (iteration 2)"),
                                    HasSubstr("[  PASSED  ] 3 tests.\n"), Not(HasSubstr("FAILED"))));

    // GoogleTest deals tests out by index modulo the number of shards: of the indices 0, 1 and 2,
    // shard 0 gets 0 and 2, so Alone.Second is left out.
    const Outcome half = runCases("--gtest_filter='Alone.*'", "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0");
    EXPECT_EQ(half.status, 0) << half.output;
    EXPECT_THAT(half.output, AllOf(HasSubstr("Running 2 tests"), HasSubstr("[       OK ] Alone.First ("),
                                   HasSubstr("[       OK ] Alone.SeesTheSettings (")));
}

TEST(Runner, OneTestTheListAndTheHelpStayInTheProcess)
{
    // With a single test selected there is nothing to keep apart, so GoogleTest's own heading
    // appears instead of the runner's.
    const Outcome one = runCases("--gtest_filter=Cases.Fails");
    EXPECT_EQ(one.status, 1);
    EXPECT_THAT(one.output, AllOf(HasSubstr("[==========] Running 1 test from 1 test suite."),
                                  HasSubstr("a failure of its own"), Not(HasSubstr("a process of its own"))));

    const Outcome list = runCases("--gtest_list_tests");
    EXPECT_EQ(list.status, 0);
    EXPECT_THAT(list.output,
                AllOf(HasSubstr("Cases.\n  Passes\n"), HasSubstr("Alone.\n  First\n"), Not(HasSubstr("Running"))));

    // GoogleTest answers an unknown flag with its own prefix by printing the help, so both words
    // must lead to the same outcome.
    for (const char* help : {"--help", "--gtest_unknown"}) {
        const Outcome asked = runCases(help);
        EXPECT_EQ(asked.status, 0) << help;
        EXPECT_THAT(asked.output, AllOf(HasSubstr("--gtest_filter="), Not(HasSubstr("Running")))) << help;
    }
}

TEST(Runner, RefusesOneReportForSeveralTests)
{
    // Three tests are selected for one report path. The refusal has to come before the first test
    // starts and name the option to use instead.
    const Outcome run = runCases("--gtest_filter='Alone.*' --gtest_output=xml:/nowhere/report.xml");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, AllOf(HasSubstr("--output-junit"), Not(HasSubstr("Running"))));
}

TEST(Runner, SelectsByGoogleTestsFilter)
{
    // Patterns are joined by colons, and those after the dash exclude. Nothing before a dash
    // counts as "*", which is why "-" selects A.b and the empty filter does not. In "*-A.b:A.c"
    // both names are excluded. In "A*b*c" on "Axbybzc" the first star can take "x" and the second
    // "ybz"; with a capital C at the end nothing fits, as case counts.
    const struct {
        std::string_view filter;
        std::string_view name;
        bool selected;
    } cases[]{
        {"*", "A.b", true},
        {"", "A.b", false},
        {"-", "A.b", true},
        {"A.*", "A.b", true},
        {"A.*", "B.a", false},
        {"A.?", "A.b", true},
        {"A.?", "A.bc", false},
        {"*/1280", "Width/Gallery.Every/1280", true},
        {"*/1280", "Width/Gallery.Every/640", false},
        {"B.*:A.*", "A.b", true},
        {"-A.*", "A.b", false},
        {"-A.*", "B.b", true},
        {"*-A.b:A.c", "A.c", false},
        {"*-A.b:A.c", "A.d", true},
        {"A*b*c", "AxbybzC", false},
        {"A*b*c", "Axbybzc", true},
    };
    for (const auto& [filter, name, selected] : cases)
        EXPECT_EQ(filterSelects(filter, name), selected) << filter << " on " << name;
}

} // namespace
} // namespace quarn::test
