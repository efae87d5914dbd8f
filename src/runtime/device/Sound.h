#pragma once

#include "runtime/time/Loop.h"

#include <memory>
#include <string>
#include <string_view>

namespace quarn {

/// A piece of music from `assets/sound/<name>.ogg`; one is heard at a time. Without an audio device it plays in
/// silence and ends on time all the same. It stops when it dies.
class Sound : public Object {
public:
    /// Switched off, no audio device is ever opened: for runs without a window.
    static void setEnabled(bool enabled);

    /// A missing or damaged file gives a sound of length 0.
    explicit Sound(std::string_view name);
    ~Sound() override;

    /// In milliseconds.
    double length() const;

    /// Plays once from the beginning. `onEnd` is called when it has played to its end, not when it is stopped.
    void play(Callback<> onEnd = {});
    void stop();
    bool isPlaying() const { return m_endTimer != TimerId::None; }

    /// From 0 to 1.
    double volume() const { return m_volume; }
    void setVolume(double volume);

private:
    class Stream;

    void _onEnd();

    std::string m_bytes;
    std::unique_ptr<Stream> m_stream;
    double m_volume = 1;
    TimerId m_endTimer = TimerId::None;
    Callback<> m_onEnd;
};

} // namespace quarn
