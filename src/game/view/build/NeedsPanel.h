#pragma once

#include "game/model/core/facility/Facility.h"
#include "game/view/common/Colors.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// What stands between the player and a facility: its requirements while one of them is unmet, and after that its
/// costs. It drives a `<facility-needs>` of the kit.
class NeedsPanel {
public:
    /// What is met is written in `normalColor`, the rest in red.
    NeedsPanel(const MovieClip& clip, std::uint32_t normalColor);

    /// Only requirements of the given types count. They are listed in that order.
    void show(const Facility& facility, AssertTypes types);
    void clear();

    /// The costs are showing.
    bool isUnlocked() const { return m_costs->isVisible(); }
    /// One of the costs that are showing is more than the planet has.
    bool isShort() const { return m_isShort; }

private:
    void showRequirements(const std::vector<Ref<AssertResult>>& results);
    void showCosts(const Facility& facility);
    std::uint32_t colorFor(bool isMet) const { return isMet ? m_normalColor : ERROR_COLOR; }

    Ref<MovieClip> m_requirements;
    Ref<MovieClip> m_costs;
    std::uint32_t m_normalColor;
    bool m_isShort = false;
};

/// How many units the current planet's stock pays for; the largest integer when they are free.
int affordableAmount(const Facility& facility);

} // namespace quarn
