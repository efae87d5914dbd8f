#pragma once

#include <span>
#include <string_view>

namespace quarn::test {

/// A way from a veteran's main screen to something worth looking at. `Tour` explains the steps.
struct Road {
    std::string_view name;
    std::string_view steps;
};

/// A road to every screen and tab page. Each can be taken alone in a new game, and so can all of them in this order.
std::span<const Road> roads();

/// Roads that change the world, which others name with "after".
std::span<const Road> errands();

} // namespace quarn::test
