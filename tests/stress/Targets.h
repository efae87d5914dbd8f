#pragma once

#include <span>
#include <string_view>

namespace quarn::test {

/// A remote method, and how a veteran makes the client call it.
struct Target {
    /// Without "nebrath.".
    std::string_view method;
    /// Steps of a `Tour` whose last input makes the call. They can be repeated as long as the server is not reached.
    std::string_view steps;
    /// Where the steps need a state that the sandbox does not keep up: another method, and its answer as JSON.
    std::string_view givenMethod = {};
    std::string_view givenAnswer = {};
    /// In place of steps, for a method that no screen calls.
    void (*callProxy)() = nullptr;
};

/// Targets that share one game, in this order.
struct Area {
    std::string_view name;
    std::span<const Target> targets;
    /// Played by a newcomer in the tutorial rather than by a veteran.
    bool isTutorial = false;
};

/// Every method at least once, and again for each screen that reads its answer differently.
std::span<const Area> areas();

} // namespace quarn::test
