/*
 * Divides the stage's size, read once at the call, by the design size: a stage 960 wide for a
 * design 640 wide gives `scaleX` 1.5.
 */
#include "framework/App.h"

namespace quarn {

void App::fill(Stage* theStage, int designWidth, int designHeight)
{
    stage = theStage;
    stage->setScaleMode(Stage::ScaleMode::NoScale);
    dStageWidth = designWidth;
    dStageHeight = designHeight;
    stageWidth = stage->stageWidth();
    stageHeight = stage->stageHeight();
    scaleX = static_cast<double>(stageWidth) / designWidth;
    scaleY = static_cast<double>(stageHeight) / designHeight;
}

} // namespace quarn
