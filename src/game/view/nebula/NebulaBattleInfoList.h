#pragma once

#include "game/view/Screen.h"
#include "runtime/time/IntervalTimer.h"

namespace quarn {

class DataList;
class Nebula;
class PagePanel;

/// The battle of two legions for a nebula, opened by the `Nebula` or by its `Report`. Until there is a winner it asks
/// again every minute.
class NebulaBattleInfoList : public Screen {
public:
    NebulaBattleInfoList();
    ~NebulaBattleInfoList() override;

    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override;

private:
    /// The winning side is 0 or 1.
    void showWinner(std::optional<int> side);

    void _onBattle(const Notification& answer);
    void _onRound();
    void _onRefresh();

    std::array<Ref<PagePanel>, 2> m_sides;
    Ref<DataList> m_rounds;
    Ref<Nebula> m_nebula;
    IntervalTimer m_refresh;
};

} // namespace quarn
