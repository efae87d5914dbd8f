/*
 * Splits one test run into processes. `testsToRunApart` works out which tests GoogleTest would run
 * here, and `runEachApart` hands them to `runRound`, which keeps a pool of children going: `start`
 * forks and executes this same program with a filter for one test, and `judge` reads the outcome
 * from the exit status and the output. A child passes through `testsToRunApart` too, finds a
 * single test and gets an empty list, so it runs the test itself instead of forking again.
 * GoogleTest must have parsed its flags before either function is called.
 */
#include "support/Isolation.h"

#include "runtime/core/Strings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

namespace quarn::test {

namespace {

using Clock = std::chrono::steady_clock;

// Matches greedily and goes back only to the last '*', which is enough because an earlier one
// never needs to take more. With "*ab" and "aab", the star first takes nothing, 'a' fits, and 'b'
// fails on the second 'a'. The star then takes one character, and "ab" fits the rest.
bool globMatches(std::string_view pattern, std::string_view name)
{
    // The last '*' seen, and where in the name its match ends so far.
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    std::size_t p = 0;
    std::size_t n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Lets the last '*' take one character more and tries the rest of the pattern again
            // from there.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing
    // as well.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool anyMatches(std::string_view patterns, std::string_view name)
{
    return std::ranges::any_of(split(patterns, ":"),
                               [&](const std::string& pattern) { return globMatches(pattern, name); });
}

// The whole text must be a number that fits an `int`: null, "", "600s" and an overflow all give
// nothing.
std::optional<int> number(const char* text)
{
    if (!text)
        return std::nullopt;
    const std::string_view digits(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

/// What GoogleTest takes for a request of its help: a plain one, or a flag of its own that it did not know.
bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "/?")
            return true;
        // The longer lead comes first, since "--" also starts with "-"; only one lead is taken
        // off.
        for (const std::string_view lead : {"--", "-", "/"}) {
            if (!argument.starts_with(lead))
                continue;
            argument.remove_prefix(lead.size());
            if ((argument.starts_with("gtest_") || argument.starts_with("gtest-"))
                && !argument.starts_with("gtest_internal_"))
                return true;
            break;
        }
    }
    return false;
}

struct Shard {
    int count = 1;
    int index = 0;
};

/// The shard that GoogleTest's environment gives this run: one of one when none is set, and nothing when the setting is
/// wrong, which GoogleTest itself then reports.
std::optional<Shard> shard()
{
    const char* count = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    if (!count && !index)
        return Shard{};
    const std::optional<int> total = number(count);
    const std::optional<int> mine = number(index);
    // Of 4 shards the indices are 0 to 3, so 4 is refused. If just one of the two variables is
    // set, the other reads as nothing and is refused here too.
    if (!total || !mine || *total < 1 || *mine < 0 || *mine >= *total)
        return std::nullopt;
    return Shard{*total, *mine};
}

std::string counted(std::size_t count, std::string_view thing)
{
    return concat(count, ' ', thing, count == 1 ? "" : "s");
}

void say(const std::string& line)
{
    std::cout << line << '\n' << std::flush;
}

// The signal that asked this run to end, or zero. A signal handler may do little more than set a
// variable of this type, so the killing is left to the loop in `runRound`.
volatile std::sig_atomic_t interruption = 0;

void noteInterruption(int signal)
{
    interruption = signal;
}

/// A test running in a child process, whose output goes to an anonymous file.
struct Child {
    std::size_t index = 0;
    pid_t process = -1;
    int output = -1;
    Clock::time_point start = Clock::now();
    bool timedOut = false;
    std::string trouble; ///< Why it could not start.
};

/// The program's words, then those that make the child run the one test once and report it in GoogleTest's own words,
/// whatever the arguments and the environment say: of two flags the last holds.
std::vector<std::string> wordsFor(const std::string& test, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = arguments;
    words.insert(words.end(), {"--gtest_repeat=1", "--gtest_brief=0", "--gtest_print_time=1", "--gtest_color=no",
                               "--gtest_filter=" + test});
    return words;
}

/// Starts the test in a process group of its own, so that a hang can be ended together with whatever the test started.
/// The child dies with this process. Its process is -1 if it could not start.
Child start(std::size_t index, const std::vector<std::string>& words)
{
    // Close-on-exec keeps this descriptor out of the programs started later. The copies that
    // `dup2` makes for the child's output do not inherit the flag, so they survive `execv`.
    Child child{.index = index, .output = memfd_create("test output", MFD_CLOEXEC)};
    if (child.output < 0) {
        child.trouble = concat("no file for its output: ", std::strerror(errno));
        return child;
    }
    // Built before the fork, so that the child has nothing left to do but system calls. The
    // pointers lead into `words`, which outlives their use.
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    child.process = fork();
    if (child.process == 0) {
        // Parent and child both set the group, because either may run first. Whichever does, the
        // group exists before the parent can kill it by its negative number.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before `prctl` took effect, no signal will come, but the child then
        // has another parent and ends by itself.
        if (getppid() != parent)
            _exit(127);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(child.output, STDOUT_FILENO) < 0
            || dup2(child.output, STDERR_FILENO) < 0)
            _exit(127);
        // Had standard input been closed, `open` could have returned one of the three standard
        // descriptors, which must stay open.
        if (nothing > STDERR_FILENO)
            close(nothing);
        execv("/proc/self/exe", argv.data());
        // Reached only if `execv` failed. `_exit` leaves the parent's exit handlers and buffered
        // output alone, and `judge` reports the status 127 as a failure.
        _exit(127);
    }
    if (child.process > 0)
        setpgid(child.process, child.process);
    else
        child.trouble = concat("could not start: ", std::strerror(errno));
    return child;
}

std::string takeOutput(Child& child)
{
    std::string output;
    char buffer[65536];
    // The child's writes moved the file offset that both processes share, so reading goes by
    // explicit positions from zero.
    for (off_t at = 0;;) {
        const ssize_t got = pread(child.output, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    close(std::exchange(child.output, -1));
    return output;
}

struct Outcome {
    enum Kind { Passed, Skipped, Failed } kind = Failed;
    std::string reason; ///< Why it failed.
};

Outcome judge(const std::string& name, int status, bool timedOut, const std::string& output, int limit)
{
    // Comes first, because a test killed for its time limit would otherwise be reported as killed
    // by a signal.
    if (timedOut)
        return {Outcome::Failed, concat("ran past its time limit of ", limit, " s and was killed")};
    if (WIFSIGNALED(status))
        return {Outcome::Failed, concat("killed by signal ", WTERMSIG(status), " (", strsignal(WTERMSIG(status)), ")")};
    if (WEXITSTATUS(status) != 0)
        return {Outcome::Failed, concat("exit status ", WEXITSTATUS(status))};
    // Exit status 0 is not enough: a filter that matches nothing, or a test that calls `exit(0)`,
    // ends that way too. GoogleTest's result line must be there, and the " (" after the name keeps
    // "A.b" from matching "A.bc".
    if (output.find(concat("\n[  SKIPPED ] ", name, " (")) != std::string::npos)
        return {Outcome::Skipped, {}};
    if (output.find(concat("\n[       OK ] ", name, " (")) != std::string::npos)
        return {Outcome::Passed, {}};
    return {Outcome::Failed, "it ran no test of that name"};
}

/// A line of GoogleTest's frame around the one test, which the runner's own report gives again.
bool isFrame(std::string_view line, std::string_view name)
{
    for (const std::string_view lead : {"[----------]", "[==========]", "[  PASSED  ]"}) {
        if (line.starts_with(lead))
            return true;
    }
    // For the test "A.b/0", the line "[  FAILED  ] A.b/0 (5 ms)" is frame, but "[  FAILED  ]
    // A.b/0, where GetParam() = 3 (5 ms)" stays, because it tells the parameter.
    for (const std::string_view lead : {"[  FAILED  ] ", "[  SKIPPED ] "}) {
        if (line.starts_with(lead)) {
            const std::string_view rest = line.substr(lead.size());
            return rest == name || (rest.starts_with(name) && rest.substr(name.size()).starts_with(" ("))
                   || rest.ends_with(", listed below:");
        }
    }
    return line.ends_with(" FAILED TEST") || line.ends_with(" FAILED TESTS");
}

/// The output of a failed test from its start, without the frame and with no two blank lines in a row.
std::string shownPart(const std::string& output, std::string_view name)
{
    // Without a start line, as when the program ended before the test began, the whole output is
    // shown.
    const std::size_t run = output.find("[ RUN      ] ");
    std::string shown;
    // Starts as true, so that blank lines at the very top are dropped as well.
    bool blank = true;
    for (const std::string& line : split(std::string_view(output).substr(run == std::string::npos ? 0 : run), "\n")) {
        if (isFrame(line, name) || (line.empty() && blank))
            continue;
        blank = line.empty();
        shown += line + '\n';
    }
    if (shown.ends_with("\n\n"))
        shown.pop_back();
    return shown;
}

/// Runs every test once, and returns whether all passed.
bool runRound(const std::vector<std::string>& tests, const std::vector<std::string>& arguments, std::size_t suites)
{
    // A setting that is not a number counts as unset.
    const int limit = number(std::getenv("QUARN_TEST_TIMEOUT")).value_or(600);
    const bool failFast = GTEST_FLAG_GET(fail_fast);
    // Failing fast, the tests run one after another, so that none starts after the first failure.
    const std::size_t jobs =
        failFast ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, tests.size());
    say(concat("[==========] Running ", counted(tests.size(), "test"), " from ", counted(suites, "test suite"),
               ", each in a process of its own, ", jobs, " side by side."));

    const Clock::time_point began = Clock::now();
    const auto millisSince = [](Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    // One for each test, by its index. It stays empty for a test that was never started, which the
    // summary then lists as skipped.
    std::vector<std::optional<Outcome>> outcomes(tests.size());
    bool anyFailed = false;
    // Also takes a child that could not start: it has no process, its status is ignored, and its
    // trouble becomes the reason. For the others this is where the output file gets closed.
    const auto report = [&](Child& child, int status) {
        const std::string& name = tests[child.index];
        const std::string output = child.output >= 0 ? takeOutput(child) : "";
        Outcome outcome = child.process < 0 ? Outcome{Outcome::Failed, child.trouble}
                                            : judge(name, status, child.timedOut, output, limit);
        const std::string time = concat(" (", millisSince(child.start), " ms)");
        if (outcome.kind == Outcome::Passed)
            say(concat("[       OK ] ", name, time));
        else if (outcome.kind == Outcome::Skipped)
            say(concat("[  SKIPPED ] ", name, time));
        else
            say(concat(shownPart(output, name), "[  FAILED  ] ", name, time, ": ", outcome.reason));
        anyFailed = anyFailed || outcome.kind == Outcome::Failed;
        outcomes[child.index] = std::move(outcome);
    };

    std::vector<Child> running;
    // Goes on until nothing is left to start and nothing is running.
    for (std::size_t next = 0; next < tests.size() || !running.empty();) {
        if (interruption != 0) {
            // The children have process groups of their own, so a Ctrl-C at the terminal does not
            // reach them. They are killed and reaped first; then this process dies of the same
            // signal by its default action, so that its caller sees the true cause.
            for (const Child& child : running) {
                kill(-child.process, SIGKILL);
                waitpid(child.process, nullptr, 0);
            }
            std::signal(interruption, SIG_DFL);
            std::raise(interruption);
        }
        for (Child& child : running) {
            if (!child.timedOut && Clock::now() - child.start > std::chrono::seconds(limit)) {
                // Only marks and kills. The child stays in `running` until `waitpid` collects it,
                // and the mark prevents a second kill.
                child.timedOut = true;
                kill(-child.process, SIGKILL);
            }
        }
        if (failFast && anyFailed)
            next = tests.size();
        while (running.size() < jobs && next < tests.size()) {
            const std::size_t index = next++;
            Child child = start(index, wordsFor(tests[index], arguments));
            if (child.process < 0)
                report(child, 0);
            else
                running.push_back(child);
        }

        int status = 0;
        // Does not block, so that time limits and interruptions are still looked at while all the
        // tests run.
        const pid_t ended = running.empty() ? 0 : waitpid(-1, &status, WNOHANG);
        if (const auto found = std::ranges::find(running, ended, &Child::process);
            ended > 0 && found != running.end()) {
            // Copied out, because `erase` invalidates the iterator.
            Child child = *found;
            running.erase(found);
            report(child, status);
        } else {
            // With no descriptors this is a sleep of 10 ms, which a signal cuts short. It is
            // skipped after a child has ended, so that others that ended too are collected at
            // once.
            poll(nullptr, 0, 10);
        }
    }

    std::vector<std::string> skipped;
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (!outcomes[i] || outcomes[i]->kind == Outcome::Skipped)
            skipped.push_back(tests[i]);
        else if (outcomes[i]->kind == Outcome::Failed)
            failed.push_back(concat(tests[i], ": ", outcomes[i]->reason));
    }
    say(concat("[==========] ", counted(tests.size(), "test"), " from ", counted(suites, "test suite"), " ran. (",
               millisSince(began), " ms total)"));
    say(concat("[  PASSED  ] ", counted(tests.size() - skipped.size() - failed.size(), "test"), "."));
    if (!skipped.empty()) {
        say(concat("[  SKIPPED ] ", counted(skipped.size(), "test"), ", listed below:"));
        for (const std::string& line : skipped)
            say(concat("[  SKIPPED ] ", line));
    }
    if (!failed.empty()) {
        say(concat("[  FAILED  ] ", counted(failed.size(), "test"), ", listed below:"));
        for (const std::string& line : failed)
            say(concat("[  FAILED  ] ", line));
        say(concat("\n ", failed.size(), failed.size() == 1 ? " FAILED TEST" : " FAILED TESTS"));
    }
    return failed.empty();
}

} // namespace

// Only the first '-' divides: "A.*-A.slow:B.*" selects what "A.*" matches, less "A.slow" and all
// of "B.*". With nothing before it, as in "-A.slow", everything else is selected.
bool filterSelects(std::string_view filter, std::string_view name)
{
    const std::size_t dash = filter.find('-');
    std::string_view positive = filter.substr(0, dash);
    const std::string_view negative = dash == std::string_view::npos ? "" : filter.substr(dash + 1);
    if (positive.empty() && dash != std::string_view::npos)
        positive = "*";
    return anyMatches(positive, name) && (negative.empty() || !anyMatches(negative, name));
}

std::vector<std::string> testsToRunApart(int argc, char** argv)
{
    const std::optional<Shard> mine = shard();
    if (GTEST_FLAG_GET(list_tests) || asksForHelp(argc, argv) || !mine)
        return {};
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    int runnable = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            const std::string name = concat(test.test_suite_name(), '.', test.name());
            // The second pattern is for parameterized suites, whose names have a prefix, as in
            // "Some/DISABLED_Suite".
            constexpr std::string_view disabled = "DISABLED_*:*/DISABLED_*";
            if ((!alsoDisabled && (anyMatches(disabled, test.test_suite_name()) || anyMatches(disabled, test.name())))
                || !filterSelects(filter, name))
                continue;
            // Every selected test is counted, also those of other shards, so that all shards
            // number them alike. With 3 shards, index 1 takes the tests 1, 4 and 7, counted from
            // 0.
            if (runnable++ % mine->count == mine->index)
                names.push_back(name);
        }
    }
    return names.size() > 1 ? names : std::vector<std::string>{};
}

// Expects at least one test, since `runRound` uses their number as the upper bound of a
// `std::clamp` that starts at 1.
int runEachApart(const std::vector<std::string>& tests, const std::vector<std::string>& arguments)
{
    if (!GTEST_FLAG_GET(output).empty()) {
        std::cerr
            << "--gtest_output names one report, which the tests that run apart would each write over. Ask for one"
               " test, or run ctest with --output-junit FILE for a report of them all.\n";
        return 1;
    }
    // The shard is chosen: each child runs its one test.
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE"))
        close(open(status, O_WRONLY | O_CREAT, 0644));
    // A child that inherited them would shard its single test again: as number 0 it belongs to
    // shard 0, and under any other index it would not run.
    for (const char* setting : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        unsetenv(setting);

    std::set<std::string> suites;
    for (const std::string& test : tests)
        suites.insert(test.substr(0, test.find('.')));
    // `execv` resets handled signals to their default action, so this handler stays with the
    // parent.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, noteInterruption);
    std::signal(SIGCHLD, SIG_DFL); // ignored, it would take the children's ends away from waitpid

    if (const std::string filter = GTEST_FLAG_GET(filter); filter != "*")
        say(concat("Note: Google Test filter = ", filter));
    const int repeat = GTEST_FLAG_GET(repeat);
    bool passed = true;
    // A negative count repeats without end.
    for (int round = 1; repeat < 0 || round <= repeat; ++round) {
        if (repeat != 1)
            say(concat("\nRepeating all tests (iteration ", round, ") . . .\n"));
        // The round stands before `&&`, so that it runs even after an earlier one failed.
        passed = runRound(tests, arguments, suites.size()) && passed;
    }
    return passed ? 0 : 1;
}

} // namespace quarn::test
