#pragma once

#include "game/view/report/PlayerRender.h"
#include "game/view/report/ReportViewer.h"

namespace quarn {

class NebulaReport;

/// Shows one duel of a nebula battle.
class NebulaViewer : public ReportViewer {
public:
    explicit NebulaViewer(MovieClip* placed);

    void setReport(NebulaReport& report);

private:
    Ref<PlayerRender> m_players;
};

} // namespace quarn
