#pragma once

#include "game/model/core/assert/AssertResultList.h"
#include "game/model/core/assert/AssertType.h"

namespace quarn {

/// The client's own check of what can be ordered. It only decides what the screens offer: the server is the judge.
class AssertManager {
public:
    AssertManager() = delete;

    /// Evaluates every requirement of every facility against the current state, and gives each a new list of outcomes.
    static void doStarAssert();

private:
    static void doAssert(const AssertInfo& info, AssertResultList* results);
};

} // namespace quarn
