#pragma once

#include "drive/Driver.h"

#include <functional>
#include <set>

namespace quarn::test {

/// Follows roads through the running game. A step that cannot be taken is an `Error`. Steps are joined by "; ":
///
///     PATH, ?PATH         a tap; the second only if it is possible
///     OK                  a tap on the message popup's OK
///     menu CAPTION        an entry of the main menu
///     facility TAB NAME   an entry of the console
///     fill PATH TEXT      typing
///     skip MS             a jump of the clock
///     @ROAD               the steps of another road
///     after ERRAND        that errand and the way back to the main screen, unless this tour has run it already
class Tour {
public:
    using Input = std::function<void()>;

    explicit Tour(Driver& driver)
        : m_driver(driver)
    {}

    void follow(std::string_view steps) { approach(steps)(); }
    /// Stops short of the very last input and returns it, so that it can be timed without the search for its target.
    Input approach(std::string_view steps);

private:
    Input prepare(const std::string& step);
    Input tapOn(std::string_view path);
    void runErrand(const std::string& name);

    Driver& m_driver;
    std::set<std::string> m_errandsRun;
};

} // namespace quarn::test
