#pragma once

#include "drive/Driver.h"

namespace quarn::bench {

/// The running game on a veteran's main screen. It is started at the first call and shared by the benchmarks.
test::Driver& game();

} // namespace quarn::bench
