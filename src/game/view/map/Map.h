#pragma once

#include "framework/easyui/DataList.h"
#include "framework/easyui/IntNumericStepper.h"
#include "game/view/Screen.h"

namespace quarn {

/// The galaxy map: the eight planet slots of one star system.
class Map : public Screen {
public:
    Map();

    /// Shows the system of the body's `Location`, or else that of the current planet.
    void onOpen(const Notification& notification) override;

private:
    void load(int x, int y);
    void _onStep();
    void _onLoaded(const Notification& notification);
    void _onPick();

    Ref<IntNumericStepper> m_xInput;
    Ref<IntNumericStepper> m_yInput;
    Ref<DataList> m_list;
};

} // namespace quarn
