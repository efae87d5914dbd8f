#pragma once

#include "game/view/Screen.h"
#include "game/view/nebula/MainNebulaCell.h"

namespace quarn {

class DataList;
class IntNumericStepper;

/// The war map, a page at a time: one nebula that legions fight over, and the pirates' lairs around it.
class NebulaMap : public Screen {
public:
    NebulaMap();
    ~NebulaMap() override;

    void onOpen(const Notification&) override;

private:
    void load();
    void setLoaded(bool isLoaded);

    void _onPage(const Notification& answer);
    void _onPageFailed(const Notification& failure);
    void _onMainNebula();
    void _onLair();

    Ref<MovieClip> m_stepperClip;
    Ref<IntNumericStepper> m_stepper;
    Ref<DataList> m_lairs;
    std::vector<Ref<Button>> m_nationBtns;
    MainNebulaCell m_mainCell;
};

} // namespace quarn
