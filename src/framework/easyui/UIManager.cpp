/*
 * Passes shared widget settings on to the classes that hold them; the chosen stage is the one
 * value kept here. The drag constructors copy their static tuning, so a change reaches drags built
 * later and leaves existing ones alone.
 */
#include "framework/easyui/UIManager.h"

#include "framework/easyui/RepaintManager.h"
#include "framework/easyui/ScrollMouseController.h"
#include "framework/easyui/utils/DragMove.h"
#include "framework/easyui/utils/DragPageMove.h"
#include "framework/easyui/utils/TipManager.h"

namespace quarn {

namespace {

// Not owned: the stage must outlive its use here, or be replaced first. Null selects the default
// instance.
Stage* chosenStage = nullptr;

// A template, because each drag class declares its own set of these statics instead of sharing one
// through `AbstractDrag`.
template<class Drag>
void tune(const AbstractDrag::Tuning& tuning)
{
    Drag::FORCE_FRICTION = tuning.friction;
    Drag::FORCE_REACTION = tuning.reaction;
    Drag::FORCE_TRACTION = tuning.traction;
    Drag::OFFSET = tuning.offset;
    Drag::OFFSET_FRICTION = tuning.offsetFriction;
}

} // namespace

void UIManager::setStage(Stage* stage)
{
    chosenStage = stage;
}

Stage* UIManager::getStage()
{
    return chosenStage ? chosenStage : &Stage::instance();
}

void UIManager::setInputMode(std::string_view mode)
{
    // Any string but "touchPoint" selects the mouse. The mode is stored in the current stage, so
    // `setStage` does not carry it over to another.
    getStage()->setInputMode(mode == INPUTMODE_TOUCH ? InputMode::Touch : InputMode::Mouse);
}

void UIManager::setRepaintDelay(double delayTime)
{
    RepaintManager::setDelayTime(delayTime);
}

double UIManager::getRepaintDelay()
{
    return RepaintManager::getDelayTime();
}

void UIManager::setShowTipGap(double timeGap)
{
    TipManager::setShowTipGap(timeGap);
}

void UIManager::setScrollIncrement(int increment)
{
    ScrollMouseController::SCROLL_INCREMENT = increment;
}

void UIManager::setScrollDragParam(double friction, double reaction, double traction, double offset,
                                   double offsetFriction)
{
    tune<DragMove>({friction, reaction, traction, offset, offsetFriction});
}

void UIManager::setPageDragParam(double friction, double reaction, double traction, double offset,
                                 double offsetFriction, double flipSpeed, double flipDistanceRatio)
{
    tune<DragPageMove>({friction, reaction, traction, offset, offsetFriction});
    DragPageMove::FLIP_SPEED = flipSpeed;
    DragPageMove::FLIP_DISTANCE_RATIO = flipDistanceRatio;
}

} // namespace quarn
