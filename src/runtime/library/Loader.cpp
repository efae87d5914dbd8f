/*
 * Fetches a picture from the assets or over HTTP and brings both routes together in `finish`.
 * `load` drops the old picture and any pending work, then starts a request or a zero-delay timer.
 * Whichever answers calls `finish`, which shows the bitmap or reports the failure. `m_request` and
 * `m_delay` hold the pending work, so `close` can cancel without knowing which one runs.
 */
#include "runtime/library/Loader.h"

#include "runtime/events/ProgressEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/library/Pictures.h"
#include "runtime/net/HttpRequest.h"

namespace quarn {

namespace {

constexpr std::string_view AssetsPrefix = "assets/";
constexpr std::size_t MaxDownloadBytes = 1 << 20;
constexpr int MaxDownloadSide = 1024;

Callback<const std::string&>& failureObserver()
{
    static Immortal<Callback<const std::string&>> observer;
    return *observer;
}

Ref<BitmapData> downloadedPicture(const HttpResponse& response)
{
    const Ref<BitmapData> picture = response.error.empty() ? BitmapData::fromEncoded(response.body, 1) : nullptr;
    // The limit is inclusive: a side of 1024 passes and 1025 fails.
    const bool usable =
        picture && picture->width() <= MaxDownloadSide && picture->height() <= MaxDownloadSide && picture->surface(1);
    return usable ? picture : nullptr;
}

} // namespace

Loader::~Loader()
{
    close();
}

void Loader::load(std::string_view path)
{
    unload();
    m_path = path;
    if (path.starts_with("http://") || path.starts_with("https://")) {
        m_request = HttpRequest::start({.url = m_path, .maxBytes = MaxDownloadBytes},
                                       {this, [this](const HttpResponse& response) {
                                            finish(downloadedPicture(response), response.body.size());
                                        }});
    } else {
        // A picture already in memory takes this detour too, so the caller can still add listeners
        // after `load` returns.
        m_delay = Loop::after(0, {this, &Loader::loadFile});
    }
}

void Loader::close()
{
    Loop::cancel(m_delay);
    m_request = nullptr;
}

void Loader::unload()
{
    close();
    // The member is null before the removal starts, and the reference that `exchange` returns
    // keeps the bitmap alive until the call ends.
    removeChild(std::exchange(m_content, nullptr));
}

void Loader::setFailureObserver(const Callback<const std::string&>& observer)
{
    failureObserver() = observer;
}

void Loader::loadFile()
{
    BitmapData* picture = m_path.starts_with(AssetsPrefix) ? findPicture(m_path.substr(AssetsPrefix.size())) : nullptr;
    finish(picture, picture ? picture->encodedSize() : 0);
}

void Loader::finish(BitmapData* picture, std::size_t bytes)
{
    // Pending work is forgotten before events go out, because a listener may call `load` again and
    // its new request must not be cancelled here.
    close();
    if (!picture) {
        failureObserver()(m_path);
        dispatchEvent(TextEvent(TextEvent::IO_ERROR, "cannot load the picture " + m_path));
        return;
    }
    m_content = make<Bitmap>(picture);
    addChild(m_content);
    dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, bytes, bytes));
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace quarn
