/*
 * Draws display objects into bitmaps and packs the results as frames and groups. Display objects
 * go through `capture`, which draws them under a given pose, trims the picture and records where
 * it belongs; sprite sheets bypass it and cut their tiles with `crop`. The functions that take
 * several frames from one object move its playhead or set its rotation as they go, so it is left
 * at the last frame or angle.
 */
#include "framework/bmp/BmpUtils.h"

#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/GCManager.h"
#include "runtime/core/Numbers.h"

#include <cmath>

namespace quarn {

namespace {

Ref<BitmapData> crop(const BitmapData& source, const Rect& area)
{
    auto part = make<BitmapData>(toInt(area.width), toInt(area.height));
    part->copyPixels(source, area, {0, 0});
    return part;
}

// Both rectangles stay in the source's coordinates: with `full` at (-10, -20) and the first
// visible pixel at (3, 4), `covered` starts at (-7, -16). Empty bounds become 1 by 1, so there is
// always a bitmap to draw on.
Ref<BmpFrame> capture(DisplayObject& source, const Matrix& pose, bool transparent, std::uint32_t fillColor)
{
    const Rect bounds = pose.map(source.localBounds());
    Rect full{std::trunc(bounds.x), std::trunc(bounds.y), std::trunc(bounds.width), std::trunc(bounds.height)};
    if (full.isEmpty())
        full.width = full.height = 1;

    auto pixels = make<BitmapData>(toInt(full.width), toInt(full.height), transparent, fillColor);
    // The shift puts the top left corner of `full` on pixel (0, 0); without it, content at
    // negative coordinates would be cut off.
    pixels->draw(source, pose.then(Matrix::translation(-full.x, -full.y)));

    Rect covered = full;
    if (const Rect visible = pixels->alphaBounds(); !visible.isEmpty() && visible != pixels->rect()) {
        pixels = crop(*pixels, visible);
        covered = visible.translated(full.x, full.y);
    }
    const auto* clip = as<MovieClip>(&source);
    return make<BmpFrame>(full, covered, clip ? clip->currentFrame() : 0, clip ? clip->currentFrameLabel() : "",
                          pixels);
}

} // namespace

Ref<BmpFrame> BmpUtils::blittingFrame(DisplayObject* source, bool transparent, std::uint32_t fillColor)
{
    return capture(*source, {}, transparent, fillColor);
}

Ref<BmpFrameGroup> BmpUtils::blittingMC(MovieClip* mc)
{
    GCManager::addMonitor(mc);
    GCManager::addMonitorContainer(mc);
    auto group = make<BmpFrameGroup>(mc->loop());
    Ref<BmpFrame> keyFrame;
    for (int number = 1; number <= mc->totalFrames(); ++number) {
        DisplayObjectUtils::gotoAndStopWithChildren(*mc, number);
        Ref<BmpFrame> frame = blittingFrame(mc);
        // The comparison is with the first frame of the run: if 1 to 3 are equal, 2 and 3 both
        // derive from 1, each with its own number and label.
        if (BmpFrame::equal(frame, keyFrame))
            frame = keyFrame->getTweenFrame(number, frame->label);
        else
            keyFrame = frame;
        group->addFrame(frame);
    }
    return group;
}

Ref<BmpFrameGroup> BmpUtils::blittingRotation(DisplayObject* dis, double fromRotation, double toRotation,
                                              double addTotation)
{
    auto group = make<BmpFrameGroup>();
    // From 0 to 360 by 1 this is 360, which makes 361 frames. An end below the start makes it
    // negative, and the loop adds nothing.
    const double steps = (toRotation - fromRotation) / addTotation;
    if (addTotation <= 0 || !std::isfinite(steps))
        return group;
    for (int step = 0; step <= steps; ++step) {
        const double angle = fromRotation + step * addTotation;
        dis->setRotation(angle);
        group->addFrame(capture(*dis, Matrix::rotation(angle), true, DEFAULT_FILL));
    }
    return group;
}

Ref<BmpFrameGroup> BmpUtils::blittingSpriteSheet(const BitmapData* bmpData, int tileWidth, int tileHeight, int rows,
                                                 int cols)
{
    auto group = make<BmpFrameGroup>();
    const Rect tile{0, 0, static_cast<double>(tileWidth), static_cast<double>(tileHeight)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            // Row 1, column 2 of 32 by 32 tiles is cut from (64, 32), while the frame's own
            // rectangles stay at the origin.
            const auto pixels = crop(*bmpData, tile.translated(column * tile.width, row * tile.height));
            group->addFrame(make<BmpFrame>(tile, tile, group->getTotalFrames() + 1, "", pixels));
        }
    }
    return group;
}

Ref<BmpFrameGroup> BmpUtils::blittingContainer(Sprite* container, int totalFrames, int loop)
{
    auto group = make<BmpFrameGroup>(loop);
    for (int number = 1; number <= totalFrames; ++number) {
        DisplayObjectUtils::gotoAndStopWithChildren(*container, number);
        group->addFrame(blittingFrame(container));
    }
    return group;
}

} // namespace quarn
