#pragma once

#include "game/model/core/Legion.h"

namespace quarn {

/// The legion that the commander belongs to or has applied to. While there is none, a blank one.
Ref<Legion> keptLegion();

/// "members/limit"
std::string headCount(const Legion& legion);

} // namespace quarn
