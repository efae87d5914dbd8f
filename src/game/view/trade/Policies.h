#pragma once

#include "game/model/core/Insurance.h"

#include <string_view>

namespace quarn {

class MovieClip;
class Notification;

// What the three insurance screens share.

/// The type of a "doTrade" that opens the market on its insurance page.
inline constexpr std::string_view InsurancePage = "buyInsurance";

void openInsurancePage();

/// Asks the server for the commander's policies, and reads its answer.
void fetchPolicies();
std::vector<Ref<Insurance>> policiesIn(const Notification& answer);

/// The most that a plan pays this commander of each resource.
double coverOf(const Insurance& plan);

/// Puts a clip of the kit's `<plan-picture>` on a plan, or hides it for null.
void showPlanPicture(MovieClip* picture, const Insurance* plan);

} // namespace quarn
