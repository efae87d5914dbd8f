#pragma once

#include "runtime/display/Stage.h"

namespace quarn {

/// Records the stage and how it compares with the design size.
class App {
public:
    /// Also switches the stage's scaling off.
    static void fill(Stage* theStage, int designWidth, int designHeight);

    static inline Stage* stage = nullptr;
    static inline int dStageWidth = 0;
    static inline int dStageHeight = 0;
    static inline int stageWidth = 0;
    static inline int stageHeight = 0;
    static inline double scaleX = 1;
    static inline double scaleY = 1;
};

} // namespace quarn
