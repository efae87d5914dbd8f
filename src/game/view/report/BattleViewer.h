#pragma once

#include "game/view/report/PlayerRender.h"
#include "game/view/report/ReportViewer.h"

namespace quarn {

class BattleReport;

/// Shows a battle's outcome, spoils and participants, and leads to the insurance claim.
class BattleViewer : public SharingViewer {
public:
    explicit BattleViewer(MovieClip* placed);

    void setReport(BattleReport& report);

private:
    void _onClaim();

    Ref<PlayerRender> m_players;
};

} // namespace quarn
