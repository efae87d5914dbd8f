#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn::test {

/// Whether GoogleTest's filter, "POSITIVE[-NEGATIVE]" of ':'-separated patterns with '*' and '?', selects the name.
bool filterSelects(std::string_view filter, std::string_view name);

/// The full names of the tests to run apart, in their order: those that the flags select, unless they are fewer than
/// two or the program is asked for its list or its help. `argc` and `argv` are what GoogleTest left of the arguments.
std::vector<std::string> testsToRunApart(int argc, char** argv);

/// Runs each test in a process of its own, side by side: this program with its arguments (its name first), but with a
/// filter that selects that test alone. The environment reaches every one. A test that crashes, exits non-zero or runs
/// longer than QUARN_TEST_TIMEOUT seconds (600 unless set) fails; the others still run. Prints each outcome, the output
/// of each failed test and the counts as GoogleTest does, and returns the exit status: non-zero if any test failed.
int runEachApart(const std::vector<std::string>& tests, const std::vector<std::string>& arguments);

} // namespace quarn::test
