#pragma once

#include "game/model/core/report/BattleReport.h"

namespace quarn {

/// One round of a nebula battle. It is a `BattleReport` too, so test for this class first.
class NebulaReport : public BattleReport {
public:
    using BattleReport::BattleReport;
};

} // namespace quarn
