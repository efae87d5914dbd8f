#pragma once

#include "game/view/report/ReportRender.h"

namespace quarn {

struct ReportSide;

/// The attackers and the defenders of a `BattleReport`, side by side. A tap on one opens that participant.
class PlayerRender : public ReportRender {
public:
    explicit PlayerRender(DisplayObject* pane);

private:
    void doRender(const Any& data) override;
    void showSide(Column& column, const std::vector<ReportSide>& participants);

    Column m_attackers;
    Column m_defenders;
};

} // namespace quarn
