#include "runtime/device/Sound.h"

#include "runtime/core/Error.h"
#include "runtime/core/Files.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace quarn {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 2048;

bool isSoundEnabled = true;

/// The little-endian number that stands so many bytes after a place; 0 where the bytes have no such place.
double numberAfter(std::string_view bytes, std::size_t place, std::size_t offset, std::size_t size)
{
    if (place == std::string_view::npos || place + offset + size > bytes.size())
        return 0;
    double value = 0;
    while (size-- > 0)
        value = value * 256 + static_cast<unsigned char>(bytes[place + offset + size]);
    return value;
}

} // namespace

/// The music on the audio device, which is open only while something plays.
class Sound::Stream {
public:
    explicit Stream(const std::string& bytes)
        : m_hasSystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        , m_hasDevice(m_hasSystem && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0)
    {
        if (m_hasDevice)
            m_music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
        if (!m_music || Mix_PlayMusic(m_music, 0) != 0)
            trace(concat("no sound: ", SDL_GetError()));
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ~Stream()
    {
        if (m_music)
            Mix_FreeMusic(m_music);
        if (m_hasDevice)
            Mix_CloseAudio();
        if (m_hasSystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void setVolume(double volume)
    {
        if (m_music)
            Mix_VolumeMusic(toInt(volume * MIX_MAX_VOLUME));
    }

private:
    bool m_hasSystem;
    bool m_hasDevice;
    Mix_Music* m_music = nullptr;
};

void Sound::setEnabled(bool enabled)
{
    isSoundEnabled = enabled;
}

Sound::Sound(std::string_view name)
    : m_bytes(files::read(files::assetPath(concat("sound/", name, ".ogg"))).value_or(""))
{}

Sound::~Sound()
{
    stop();
}

double Sound::length() const
{
    // Read from the file, so that it is known without a device: the first header has the rate, the last page the count.
    const double rate = numberAfter(m_bytes, m_bytes.find("\x01vorbis"), 12, 4);
    const double samples = numberAfter(m_bytes, m_bytes.rfind("OggS"), 6, 8);
    return rate > 0 ? samples * 1000 / rate : 0;
}

void Sound::play(Callback<> onEnd)
{
    stop();
    m_onEnd = std::move(onEnd);
    m_endTimer = Loop::after(length(), {this, &Sound::_onEnd});
    if (isSoundEnabled && length() > 0) {
        m_stream = std::make_unique<Stream>(m_bytes);
        m_stream->setVolume(m_volume);
    }
}

void Sound::stop()
{
    Loop::cancel(m_endTimer);
    m_stream.reset();
}

void Sound::setVolume(double volume)
{
    m_volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (m_stream)
        m_stream->setVolume(m_volume);
}

void Sound::_onEnd()
{
    stop();
    std::exchange(m_onEnd, nullptr)();
}

} // namespace quarn
