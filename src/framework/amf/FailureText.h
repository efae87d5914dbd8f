#pragma once

#include "runtime/core/Value.h"

namespace quarn {

/// What to show the player for a failed call: a text as it is, a fault's description, or else one general sentence.
/// Never empty.
std::string failureText(const Value& failure);

} // namespace quarn
