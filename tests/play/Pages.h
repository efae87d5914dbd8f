#pragma once

#include "support/Json.h"

// Scripted answers for the lists of the social screens.

namespace quarn::test {

/// A text that would break out of a careless screen's markup.
inline constexpr const char* Hostile = "<a href='event:x'>\"&amp;😀</a><b>";

/// One page as the wire has it: the rows, and the index of the last page.
inline Value wirePage(Value rows, int lastPage = 0)
{
    return rows.set("page", lastPage);
}

} // namespace quarn::test
