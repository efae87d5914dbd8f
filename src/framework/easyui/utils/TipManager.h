#pragma once

#include "framework/easyui/utils/ITipRender.h"

namespace quarn {

/// Attaches tooltips to display objects: shown after a hover with the mouse, at a tap on a touch screen.
/// It keeps no target alive.
class TipManager {
public:
    TipManager() = delete;

    /// For a target that has a tip, only the data changes.
    static void setTip(DisplayObject* target, const Any& data, TipClass renderClass);
    static void removeTip(DisplayObject* target);
    /// Removes the tips that use the class, and destroys its shared render.
    static void removeTipRender(TipClass renderClass);
    static bool containsTip(const DisplayObject* target);

    /// The hover delay in milliseconds.
    static void setShowTipGap(double timeGap);
};

} // namespace quarn
