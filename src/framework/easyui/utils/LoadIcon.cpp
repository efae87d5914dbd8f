/*
 * Gives a PictureHolder its own event names and adds a debug trace of failed loads.
 */
#include "framework/easyui/utils/LoadIcon.h"

#include "framework/easyui/Adoption.h"
#include "framework/utils/Debug.h"

namespace quarn {

Ref<LoadIcon> LoadIcon::createLoadIconOnStage(DisplayObject* mc, bool fitSize, bool background)
{
    return adopt<LoadIcon>(mc, fitSize, background);
}

LoadIcon::LoadIcon(DisplayObject* mc, bool fitSize, bool background)
    : PictureHolder(mc, fitSize, background, {COMPLETED, FAILURE, PROGRESS})
{}

// Called before the failure event goes out, while the path is still the one that failed.
void LoadIcon::loadFailed(const Event& event)
{
    Debug::getInstance().addTrace(event.type(), getPath());
}

} // namespace quarn
