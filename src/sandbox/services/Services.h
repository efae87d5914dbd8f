/*
 * Declares one function for each area that returns a view of its method table, and two more that
 * gather and search them. A span owns nothing, so a table needs static storage: findMethod() keeps
 * pointers into it.
 */
#pragma once

#include "sandbox/services/Call.h"

#include <span>

// The remote methods, one file an area.

namespace quarn::sandbox {

using Methods = std::span<const Method>;

Methods accountMethods();
Methods snapshotMethods();
Methods constructionMethods();
Methods planetMethods();
Methods workshopMethods();
Methods marketMethods();
Methods insuranceMethods();
Methods exchangeMethods();
Methods giftMethods();
Methods mapMethods();
Methods fleetMethods();
Methods reportMethods();
Methods nebulaMethods();
Methods legionMethods();
Methods memberMethods();
Methods friendMethods();
Methods mailMethods();
Methods rankMethods();
Methods chatMethods();
Methods taskMethods();

std::vector<const Method*> allMethods();
/// Null for an unknown name.
const Method* findMethod(std::string_view fullName);

} // namespace quarn::sandbox
