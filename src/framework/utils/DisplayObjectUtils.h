#pragma once

#include "runtime/display/MovieClip.h"

namespace quarn {

class ApplicationDomain;
class Bitmap;

/// Operations on the display tree.
class DisplayObjectUtils {
public:
    /// An object is not its own ancestor; false when either is null.
    static bool isAncestor(const DisplayObject* parent, const DisplayObject* child);

    /// Null when the class is unknown or no display object.
    static Ref<DisplayObject> createDisplayObjectInstance(std::string_view className,
                                                          const ApplicationDomain* domain = nullptr);

    static bool hasLabel(const MovieClip* clip, std::string_view label);
    /// Frame 1 has the index 0. A null script removes the frame's script.
    static void addFrameScript(MovieClip* clip, int index, const Callback<>& script);
    static void addFrameScript(MovieClip* clip, std::string_view label, const Callback<>& script);

    /// Stops the object and every clip nested in it. Null is ignored.
    static void stopAll(DisplayObject* container);
    /// Moves the container, if it is a clip, and the clips directly in it to one frame.
    static void gotoAndStopWithChildren(Sprite& container, int frame);

    static void horizontalFlip(DisplayObject* object, bool flip) { object->setScaleX(flip ? -1 : 1); }
    static void verticalFlip(DisplayObject* object, bool flip) { object->setScaleY(flip ? -1 : 1); }

    /// Null is ignored.
    static void removeFromParent(DisplayObject* object);
    /// Stops or empties the object, then detaches it.
    static void destroyDisplayObject(DisplayObject* object);
    /// The pixels are freed unless another bitmap shows them too.
    static void clearBitmap(Bitmap* bitmap);
};

} // namespace quarn
