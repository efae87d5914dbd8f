#pragma once

#include "runtime/display/Sprite.h"

#include <map>

namespace quarn {

class Timeline;

struct FrameLabel {
    std::string name;
    int frame;
};

/// A container whose children come from a timeline of numbered frames; every library symbol is one.
/// A clip stands still unless its layout says `play`, and it plays only while it is on the stage.
/// A child that code has removed or adopted does not come back on a goto.
class MovieClip : public Sprite {
public:
    /// An empty clip of one frame.
    MovieClip();
    explicit MovieClip(const Timeline* timeline);
    ~MovieClip() override;

    /// Frames count from 1.
    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    const std::vector<FrameLabel>& labels() const;
    /// The label that stands on this very frame, or "".
    std::string currentFrameLabel() const;
    /// How many passes the layout asks of a player of this animation; 0 is endless.
    int loop() const;

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    /// A number out of range is clamped; an unknown label leaves the frame as it is.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void prevFrame() { gotoAndStop(m_frame - 1); }

    /// Runs whenever the clip arrives on the frame with this index (frame 1 is index 0). A null script removes it.
    void addFrameScript(int index, const Callback<>& script);

protected:
    void stageChanged() override;
    void childRemoved(DisplayObject& child) override;

private:
    struct Slot {
        Ref<DisplayObject> object;
        bool takenByCode = false;
    };

    int frameOf(std::string_view label) const;
    void show(int frame);
    void arrangeChildren();
    void updateFrameListener();
    void step();

    Ref<const Timeline> m_timeline;
    std::vector<Slot> m_slots;
    std::map<int, Callback<>> m_scripts;
    int m_frame = 1;
    bool m_playing = false;
};

} // namespace quarn
