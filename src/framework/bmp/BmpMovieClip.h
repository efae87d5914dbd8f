#pragma once

#include "framework/bmp/BmpDisplayObject.h"
#include "framework/bmp/BmpFrameGroup.h"

namespace quarn {

/// Plays captured frames, one for each display frame, at the cost of a bitmap swap. Frames count from 1.
/// It plays on off the stage, and keeps the client awake: stop it when it is not shown.
class BmpMovieClip : public BmpDisplayObject {
public:
    /// Follows each frame that playback shows.
    static constexpr std::string_view ON_ENTER_FRAME = "BMP.onEnterFrame";
    /// With the frame's number appended: the clip has come to that frame, by whatever road.
    static constexpr std::string_view ON_FRAME = "BMP.onFrame";

    using Groups = std::vector<Ref<BmpFrameGroup>>;

    /// Both capture the clip anew. The second also takes its place and position, if it has a parent.
    static Ref<BmpMovieClip> createMC(DisplayObject* mc);
    static Ref<BmpMovieClip> createMCOnStage(DisplayObject* mc);

    /// `group` gives the frame count, labels, loop count and size; `groupList` the layers, by default `group` alone.
    explicit BmpMovieClip(BmpFrameGroup* group, Groups groupList = {});
    ~BmpMovieClip() override;

    /// How many passes playback makes; 0 is endless.
    void setLoop(int loop) { m_loop = loop; }
    int getLoop() const { return m_loop; }
    int getTotalFrames() const { return m_totalFrames; }
    int getCurrenFrame() const { return m_currentFrame; }
    std::string getCurrenLabel() const;
    bool hasLabel(std::string_view label) const { return frameOf(label) > 0; }
    std::vector<BmpFrame*> getLabels() const;

    /// These unite the layers' rectangles for a frame; -1 is the frame shown.
    Rect getFrameOriginalRect(int frameIndex = -1) const;
    Rect getFrameRect(int frameIndex = -1) const;
    Rect getFrameSize(int frameIndex = -1) const;

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    /// A number out of range is clamped; an unknown label leaves the frame as it is.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(hasLabel(label) ? frameOf(label) : m_currentFrame); }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(hasLabel(label) ? frameOf(label) : m_currentFrame); }
    void nextFrame() { gotoAndStop(m_currentFrame + 1); }
    void prevFrame() { gotoAndStop(m_currentFrame - 1); }

    /// Also stops it.
    void removeFromParent() override;
    /// The frame groups stay, since other clips may share them.
    void destroy() override;

    void addEnterFrameListener(const Listener& listener, int priority = 0)
    {
        addEventListener(ON_ENTER_FRAME, listener, false, priority);
    }
    void removeEnterFrameListener(const Listener& listener) { removeEventListener(ON_ENTER_FRAME, listener); }
    /// A frame that the clip does not have is ignored.
    void addFrameListener(int frame, const Listener& listener, int priority = 0);
    void addFrameListener(std::string_view label, const Listener& listener, int priority = 0)
    {
        addFrameListener(frameOf(label), listener, priority);
    }
    void removeFrameListener(int frame, const Listener& listener);
    void removeFrameListener(std::string_view label, const Listener& listener)
    {
        removeFrameListener(frameOf(label), listener);
    }
    void addPlayEndListener(const Listener& listener, int priority = 0)
    {
        addFrameListener(m_totalFrames, listener, priority);
    }
    void removePlayEndListener(const Listener& listener) { removeFrameListener(m_totalFrames, listener); }

private:
    /// The last frame with that label, or 0.
    int frameOf(std::string_view label) const;
    template<class RectOf>
    Rect uniteLayers(int frameIndex, RectOf rectOf) const;
    void setCurrentFrame(int frame);
    void announce(std::string_view type);
    void _onTick();

    Ref<BmpFrameGroup> m_mainGroup;
    Groups m_groupList;
    int m_totalFrames;
    int m_loop;
    int m_currentLoopTimes = 0;
    int m_currentFrame = -1;
    bool m_playing = false;
    int m_frameTickerID = -1;
};

} // namespace quarn
