#pragma once

#include "runtime/core/Value.h"

namespace quarn::test {

/// The value that a JSON text describes, with its members in order. Single quotes stand for double ones.
Value json(std::string_view text);

} // namespace quarn::test
