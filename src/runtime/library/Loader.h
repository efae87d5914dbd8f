#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/Loop.h"

namespace quarn {

/// Loads a picture and shows it as its only child. The path is untrusted: it may name a file below "assets/", or an
/// http(s) address, which is fetched without cookies and bounded in size. Anything else fails.
///
/// A load never ends inside `load`. It ends in `ProgressEvent::PROGRESS` and `Event::COMPLETE`, or in
/// `TextEvent::IO_ERROR`.
class Loader : public Sprite {
public:
    ~Loader() override;

    /// Cancels a running load and drops the picture shown.
    void load(std::string_view path);
    /// Cancels a running load, which then sends nothing.
    void close();
    /// Cancels, and drops the picture.
    void unload();

    Bitmap* content() const { return m_content; }

    /// Hears the path of every failed load, so that tests can tell a missing picture.
    static void setFailureObserver(const Callback<const std::string&>& observer);

private:
    void loadFile();
    void finish(BitmapData* picture, std::size_t bytes);

    std::string m_path;
    Ref<Bitmap> m_content;
    TimerId m_delay = TimerId::None;
    Ref<Object> m_request;
};

} // namespace quarn
