#pragma once

#include "runtime/core/Object.h"

#include <vector>

namespace quarn {

/// One page of a server list.
template<class T>
struct PagedResult {
    std::vector<Ref<T>> data;
    /// The number of pages, at least 1.
    int totalPage = 1;
};

template<class T>
PagedResult(std::vector<Ref<T>>, int) -> PagedResult<T>;

} // namespace quarn
