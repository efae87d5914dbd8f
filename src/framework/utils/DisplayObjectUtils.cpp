/*
 * Searches, creates, stops and takes apart objects of the display tree. Stopping walks the whole
 * subtree, while moving to a frame reaches only the container and its direct children. Destruction
 * first lets go of the content in the way that suits the type, then detaches the object from its
 * parent.
 */
#include "framework/utils/DisplayObjectUtils.h"

#include "framework/utils/ObjectUtils.h"
#include "runtime/library/Loader.h"

#include <algorithm>

namespace quarn {

bool DisplayObjectUtils::isAncestor(const DisplayObject* parent, const DisplayObject* child)
{
    // The walk starts at the child's parent, so an object never matches itself.
    for (const Sprite* above = child ? child->parent() : nullptr; above; above = above->parent()) {
        if (above == parent)
            return true;
    }
    return false;
}

Ref<DisplayObject> DisplayObjectUtils::createDisplayObjectInstance(std::string_view className,
                                                                   const ApplicationDomain* domain)
{
    return as<DisplayObject>(ObjectUtils::createInstance(className, domain));
}

bool DisplayObjectUtils::hasLabel(const MovieClip* clip, std::string_view label)
{
    return std::ranges::count(clip->labels(), label, &FrameLabel::name) > 0;
}

void DisplayObjectUtils::addFrameScript(MovieClip* clip, int index, const Callback<>& script)
{
    clip->addFrameScript(index, script);
}

void DisplayObjectUtils::addFrameScript(MovieClip* clip, std::string_view label, const Callback<>& script)
{
    // Every frame that bears the label gets the script. Labels count frames from 1 and scripts
    // from 0, so a label on frame 5 sets index 4.
    for (const FrameLabel& candidate : clip->labels()) {
        if (candidate.name == label)
            clip->addFrameScript(candidate.frame - 1, script);
    }
}

void DisplayObjectUtils::stopAll(DisplayObject* container)
{
    if (const auto* sprite = as<Sprite>(container)) {
        for (DisplayObject* child : sprite->children())
            stopAll(child);
    }
    if (auto* clip = as<MovieClip>(container))
        clip->stop();
}

void DisplayObjectUtils::gotoAndStopWithChildren(Sprite& container, int frame)
{
    if (auto* clip = as<MovieClip>(&container))
        clip->gotoAndStop(frame);
    // The loop runs over a copy, because a clip that changes frame may alter the container's list
    // of children.
    for (DisplayObject* child : std::vector(container.children())) {
        if (auto* clip = as<MovieClip>(child))
            clip->gotoAndStop(frame);
    }
}

void DisplayObjectUtils::removeFromParent(DisplayObject* object)
{
    if (object && object->parent())
        object->parent()->removeChild(object);
}

void DisplayObjectUtils::destroyDisplayObject(DisplayObject* object)
{
    if (auto* bitmap = as<Bitmap>(object))
        clearBitmap(bitmap);
    else if (auto* loader = as<Loader>(object))
        loader->unload();
    else
        stopAll(object);
    // Detaching comes last: the parent may hold the last reference, so the object must not be used
    // after this.
    removeFromParent(object);
}

void DisplayObjectUtils::clearBitmap(Bitmap* bitmap)
{
    bitmap->setBitmapData(nullptr);
}

} // namespace quarn
