#pragma once

#include "runtime/display/Stage.h"

namespace quarn {

/// The settings that all widgets share. Widgets read the input mode when they are built.
class UIManager {
public:
    static constexpr std::string_view INPUTMODE_NONE = "none";
    static constexpr std::string_view INPUTMODE_TOUCH = "touchPoint";

    UIManager() = delete;

    static void setStage(Stage* stage);
    static Stage* getStage();

    static void setInputMode(std::string_view mode);
    static std::string_view getInputMode() { return isTouchMode() ? INPUTMODE_TOUCH : INPUTMODE_NONE; }
    static bool isTouchMode() { return getStage()->inputMode() == InputMode::Touch; }

    static void setRepaintDelay(double delayTime);
    static double getRepaintDelay();
    static void setShowTipGap(double timeGap);

    /// These tune the widgets that are built from now on.
    static void setScrollIncrement(int increment);
    static void setScrollDragParam(double friction, double reaction, double traction, double offset,
                                   double offsetFriction);
    static void setPageDragParam(double friction, double reaction, double traction, double offset,
                                 double offsetFriction, double flipSpeed, double flipDistanceRatio);
};

} // namespace quarn
