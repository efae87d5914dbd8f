#pragma once

#include "drive/Driver.h"

#include <functional>

namespace quarn::bench {

/// The running game on a veteran's main screen. It is started at the first call and shared by the benchmarks.
test::Driver& game();

/// How long that game took from the end of its start delay to the intro's first picture.
double secondsToFirstFrame();

double secondsOf(const std::function<void()>& work);

} // namespace quarn::bench
