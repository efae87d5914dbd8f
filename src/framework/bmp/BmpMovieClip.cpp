/*
 * Plays one or more frame groups in step, each on its own bitmap layer. The main group gives the
 * frame count, the labels and the number of passes. While the clip plays, a ticker calls
 * `_onTick`, which moves on through `setCurrentFrame`; that changes the pictures and then sends
 * the frame's own event. `stop` only pauses the ticker, so `play` can start it again, while
 * `destroy` and the destructor remove it.
 */
#include "framework/bmp/BmpMovieClip.h"

#include "framework/bmp/BmpUtils.h"
#include "framework/easyui/Adoption.h"
#include "framework/utils/GCManager.h"
#include "framework/utils/TimeManager.h"
#include "runtime/core/Strings.h"

#include <algorithm>

namespace quarn {

Ref<BmpMovieClip> BmpMovieClip::createMC(DisplayObject* mc)
{
    return make<BmpMovieClip>(BmpUtils::blittingMC(placedAs<MovieClip>(mc)));
}

Ref<BmpMovieClip> BmpMovieClip::createMCOnStage(DisplayObject* mc)
{
    auto player = createMC(mc);
    if (mc->parent())
        Vacancy(mc).fill(player);
    return player;
}

// An empty `groupList` makes the main group the only layer, hence the minimum of 1. The base class
// is built first, so the list's size is read before the list is moved.
BmpMovieClip::BmpMovieClip(BmpFrameGroup* group, Groups groupList)
    : BmpDisplayObject(std::max<std::size_t>(groupList.size(), 1), group->getOriginalRect())
    , m_mainGroup(group)
    , m_groupList(groupList.empty() ? Groups{group} : std::move(groupList))
    , m_totalFrames(group->getTotalFrames())
    , m_loop(group->loop)
{
    GCManager::addMonitor(this);
    setCurrentFrame(1);
}

BmpMovieClip::~BmpMovieClip()
{
    TimeManager::getInstance().removeEnterFrameTicker(m_frameTickerID);
}

std::string BmpMovieClip::getCurrenLabel() const
{
    const BmpFrame* frame = m_mainGroup->getFrame(m_currentFrame - 1);
    return frame ? frame->label : "";
}

std::vector<BmpFrame*> BmpMovieClip::getLabels() const
{
    std::vector<BmpFrame*> labelled;
    for (int index = 0; index < m_mainGroup->getTotalFrames(); ++index) {
        if (BmpFrame* frame = m_mainGroup->getFrame(index); !frame->label.empty())
            labelled.push_back(frame);
    }
    return labelled;
}

int BmpMovieClip::frameOf(std::string_view label) const
{
    int number = 0;
    for (const BmpFrame* frame : getLabels()) {
        // The search goes on after a match, so the last of several equal labels wins. The result
        // is the number stored in the frame, not its index, and 0 when no frame has the label.
        if (frame->label == label)
            number = frame->frame;
    }
    return number;
}

template<class RectOf>
Rect BmpMovieClip::uniteLayers(int frameIndex, RectOf rectOf) const
{
    Rect all;
    for (const BmpFrameGroup* group : m_groupList) {
        // Frame numbers count from 1 and the group's indices from 0; -1 stands for the current
        // frame. A group without such a frame adds nothing.
        if (const BmpFrame* frame = group->getFrame((frameIndex == -1 ? m_currentFrame : frameIndex) - 1))
            all = all.united(rectOf(*frame));
    }
    return all;
}

Rect BmpMovieClip::getFrameOriginalRect(int frameIndex) const
{
    return uniteLayers(frameIndex, [](const BmpFrame& frame) { return frame.originalRect; });
}

Rect BmpMovieClip::getFrameRect(int frameIndex) const
{
    return uniteLayers(frameIndex, [this](const BmpFrame& frame) {
        return frame.getRect(isHorizontalFlip(), getPivotX(), isVerticalFlip(), getPivotY());
    });
}

Rect BmpMovieClip::getFrameSize(int frameIndex) const
{
    // A flip mirrors all layers about one pivot and leaves the common size as it is, so the plain
    // rectangles will do. Layers from 10 to 40 and from 30 to 90 give a width of 80.
    const Rect all = uniteLayers(frameIndex, [](const BmpFrame& frame) { return frame.rect; });
    return {0, 0, all.width, all.height};
}

void BmpMovieClip::play()
{
    // A call during play must not reset the count of passes, and a clip without frames never
    // starts.
    if (m_playing || m_totalFrames == 0)
        return;
    m_playing = true;
    m_currentLoopTimes = 0;
    if (m_frameTickerID < 0)
        m_frameTickerID = TimeManager::getInstance().addEnterFrameTicker({this, &BmpMovieClip::_onTick});
    else
        TimeManager::getInstance().startEnterFrameTicker(m_frameTickerID);
}

void BmpMovieClip::stop()
{
    m_playing = false;
    TimeManager::getInstance().stopEnterFrameTicker(m_frameTickerID);
}

void BmpMovieClip::gotoAndPlay(int frame)
{
    setCurrentFrame(frame);
    play();
}

void BmpMovieClip::gotoAndStop(int frame)
{
    setCurrentFrame(frame);
    stop();
}

void BmpMovieClip::removeFromParent()
{
    stop(); // first, since the parent may hold the last reference
    BmpDisplayObject::removeFromParent();
}

void BmpMovieClip::destroy()
{
    TimeManager::getInstance().removeEnterFrameTicker(m_frameTickerID);
    // With a count of 0, `play` and `addFrameListener` do nothing from here on.
    m_totalFrames = 0;
    BmpDisplayObject::destroy();
}

void BmpMovieClip::addFrameListener(int frame, const Listener& listener, int priority)
{
    if (frame >= 1 && frame <= m_totalFrames)
        addEventListener(concat(ON_FRAME, frame), listener, false, priority);
}

void BmpMovieClip::removeFrameListener(int frame, const Listener& listener)
{
    removeEventListener(concat(ON_FRAME, frame), listener);
}

void BmpMovieClip::setCurrentFrame(int frame)
{
    // The lower bound is applied last, so a clip without frames gets 1 and not 0. With 10 frames,
    // 15 becomes 10 and 0 becomes 1.
    frame = std::max(std::min(frame, m_totalFrames), 1);
    if (std::exchange(m_currentFrame, frame) == frame)
        return;
    for (std::size_t i = 0; i < m_groupList.size(); ++i) {
        // A group with fewer frames than the main one may have none here; its layer then keeps its
        // last picture and place.
        if (const BmpFrame* shown = m_groupList[i]->getFrame(frame - 1)) {
            layers()[i]->setBitmapData(shown->bitmapData);
            layers()[i]->setPosition(shown->rect.x, shown->rect.y);
        }
    }
    // Sent after every layer has been updated, so that a listener finds the new frame in place.
    announce(concat(ON_FRAME, frame));
}

void BmpMovieClip::announce(std::string_view type)
{
    if (hasEventListener(type))
        dispatchEvent(Event(type));
}

void BmpMovieClip::_onTick()
{
    const bool passEnded = m_currentFrame >= m_totalFrames;
    // With `m_loop` 2 and three frames, a clip started at frame 1 shows 1, 2, 3, 1, 2, 3 and stops
    // on 3 at the next tick, which sends no event. With `m_loop` 0 the passes are not counted.
    if (passEnded && m_loop > 0 && ++m_currentLoopTimes >= m_loop) {
        stop();
        return;
    }
    setCurrentFrame(passEnded ? 1 : m_currentFrame + 1);
    announce(ON_ENTER_FRAME);
}

} // namespace quarn
