#include "support/Isolation.h"

#include "runtime/core/Strings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <set>
#include <thread>

namespace quarn::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view FilterFlag = "--gtest_filter=";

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
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool anyMatches(std::string_view patterns, std::string_view name)
{
    return std::ranges::any_of(split(patterns, ":"),
                               [&](const std::string& pattern) { return globMatches(pattern, name); });
}

std::string counted(std::size_t count, std::string_view thing)
{
    return concat(count, ' ', thing, count == 1 ? "" : "s");
}

int timeLimitSeconds()
{
    const char* setting = std::getenv("QUARN_TEST_TIMEOUT");
    int seconds = 600;
    if (setting) {
        const std::string_view text(setting);
        int read = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error == std::errc() && end == text.data() + text.size() && read > 0)
            seconds = read;
    }
    return seconds;
}

volatile std::sig_atomic_t interruption = 0;

void noteInterruption(int signal)
{
    interruption = signal;
}

/// A test running in its child process, whose output goes to an anonymous file.
struct Child {
    std::size_t index = 0;
    pid_t process = -1;
    int output = -1;
    Clock::time_point start;
    bool timedOut = false;
};

/// The program's words with a filter that selects the test alone.
std::vector<std::string> wordsFor(const std::string& test, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with(FilterFlag))
            words.push_back(argument);
    }
    words.push_back(concat(FilterFlag, test));
    return words;
}

Child start(std::size_t index, const std::vector<std::string>& words)
{
    Child child{.index = index, .output = memfd_create("test output", MFD_CLOEXEC), .start = Clock::now()};
    if (child.output < 0)
        throw std::runtime_error(concat("cannot make a file for the output: ", std::strerror(errno)));
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDERR_FILENO);
    // A group of its own, so that a hang is ended together with whatever the test started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failure = posix_spawn(&child.process, "/proc/self/exe", &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        close(child.output);
        throw std::runtime_error(concat("cannot start the test: ", std::strerror(failure)));
    }
    return child;
}

std::string takeOutput(const Child& child)
{
    std::string output;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = pread(child.output, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    close(child.output);
    return output;
}

/// Why a test failed, or nothing if it passed or was skipped.
struct Outcome {
    enum Kind { Passed, Skipped, Failed } kind = Failed;
    std::string reason;
};

Outcome judge(const std::string& name, int status, bool timedOut, const std::string& output, int limit)
{
    if (timedOut)
        return {Outcome::Failed, concat("ran past its time limit of ", limit, " s and was killed")};
    if (WIFSIGNALED(status))
        return {Outcome::Failed, concat("killed by signal ", WTERMSIG(status), " (", strsignal(WTERMSIG(status)), ")")};
    if (WEXITSTATUS(status) != 0)
        return {Outcome::Failed, concat("exit status ", WEXITSTATUS(status))};
    if (output.find(concat("[  SKIPPED ] ", name, " (")) != std::string::npos)
        return {Outcome::Skipped, {}};
    if (output.find(concat("[       OK ] ", name, " (")) != std::string::npos)
        return {Outcome::Passed, {}};
    return {Outcome::Failed, "it ran no test of that name"};
}

/// The output of a failed test from its start, where GoogleTest's preamble ends, with a newline at its end.
std::string shownPart(const std::string& output)
{
    const std::size_t run = output.find("[ RUN      ] ");
    std::string shown = output.substr(run == std::string::npos ? 0 : run);
    if (!shown.empty() && !shown.ends_with('\n'))
        shown += '\n';
    return shown;
}

void say(const std::string& line)
{
    std::cout << line << '\n' << std::flush;
}

} // namespace

bool filterSelects(std::string_view filter, std::string_view name)
{
    const std::size_t dash = filter.find('-');
    std::string_view positive = filter.substr(0, dash);
    const std::string_view negative = dash == std::string_view::npos ? "" : filter.substr(dash + 1);
    if (positive.empty())
        positive = "*";
    return anyMatches(positive, name) && (negative.empty() || !anyMatches(negative, name));
}

std::vector<std::string> selectedTests()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            const std::string name = concat(test.test_suite_name(), '.', test.name());
            const bool disabled = anyMatches("DISABLED_*:*/DISABLED_*", test.test_suite_name())
                                  || std::string_view(test.name()).starts_with("DISABLED_");
            if ((alsoDisabled || !disabled) && filterSelects(filter, name))
                names.push_back(name);
        }
    }
    return names;
}

int runEachApart(const std::vector<std::string>& tests, const std::vector<std::string>& arguments)
{
    const int limit = timeLimitSeconds();
    const std::size_t jobs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, tests.size());
    std::set<std::string> suites;
    for (const std::string& test : tests)
        suites.insert(test.substr(0, test.find('.')));

    const std::string filter = GTEST_FLAG_GET(filter);
    if (filter != "*")
        say(concat("Note: Google Test filter = ", filter));
    say(concat("[==========] Running ", counted(tests.size(), "test"), " from ", counted(suites.size(), "test suite"),
               ", each in a process of its own, ", jobs, " side by side."));

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, noteInterruption);

    std::vector<Outcome> outcomes(tests.size());
    std::vector<Child> running;
    std::size_t next = 0;
    const Clock::time_point began = Clock::now();
    const auto millisSince = [](Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    while (next < tests.size() || !running.empty()) {
        while (running.size() < jobs && next < tests.size()) {
            running.push_back(start(next, wordsFor(tests[next], arguments)));
            ++next;
        }

        int status = 0;
        if (const pid_t ended = waitpid(-1, &status, WNOHANG); ended > 0) {
            const auto found = std::ranges::find(running, ended, &Child::process);
            if (found == running.end())
                continue;
            const Child child = *found;
            running.erase(found);
            const std::string& name = tests[child.index];
            const std::string output = takeOutput(child);
            Outcome& outcome = outcomes[child.index] = judge(name, status, child.timedOut, output, limit);
            const std::string time = concat(" (", millisSince(child.start), " ms)");
            if (outcome.kind == Outcome::Passed)
                say(concat("[       OK ] ", name, time));
            else if (outcome.kind == Outcome::Skipped)
                say(concat("[  SKIPPED ] ", name, time));
            else
                say(concat(shownPart(output), "[  FAILED  ] ", name, time, ": ", outcome.reason));
            continue;
        }

        if (interruption != 0) {
            for (const Child& child : running) {
                kill(-child.process, SIGKILL);
                waitpid(child.process, nullptr, 0);
                close(child.output);
            }
            std::signal(interruption, SIG_DFL);
            std::raise(interruption);
        }
        for (Child& child : running) {
            if (!child.timedOut && Clock::now() - child.start > std::chrono::seconds(limit)) {
                child.timedOut = true;
                kill(-child.process, SIGKILL);
            }
        }
        poll(nullptr, 0, 10);
    }

    std::vector<std::string> skipped;
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (outcomes[i].kind == Outcome::Skipped)
            skipped.push_back(tests[i]);
        else if (outcomes[i].kind == Outcome::Failed)
            failed.push_back(concat(tests[i], ": ", outcomes[i].reason));
    }
    say(concat("[==========] ", counted(tests.size(), "test"), " from ", counted(suites.size(), "test suite"),
               " ran. (", millisSince(began), " ms total)"));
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
    return failed.empty() ? 0 : 1;
}

} // namespace quarn::test
