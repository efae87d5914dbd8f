#pragma once

#include "runtime/display/Shape.h"
#include "runtime/events/ProgressEvent.h"
#include "runtime/library/Loader.h"

namespace quarn {

/// What `Icon` and `LoadIcon` share: a clipped window in a placeholder's place that shows one picture.
///
/// The window has the size of the placeholder's part "icon", and the rest of the placeholder stays as a frame; without
/// that part it has the size of the placeholder, which is dropped.
class PictureHolder : public Sprite {
public:
    /// These do not fit a picture that is showing.
    void setMaskSize(int width, int height);
    void setMaskWidth(int width) { setMaskSize(width, m_maskHeight); }
    int getMaskWidth() const { return m_maskWidth; }
    void setMaskHeight(int height) { setMaskSize(m_maskWidth, height); }
    int getMaskHeight() const { return m_maskHeight; }

    /// On, the picture is stretched to the window; off, it is centred at its own size.
    void setFitSize(bool fitSize);
    bool isFitSize() const { return m_fitSize; }
    void setSmooth(bool smoothing);
    bool isSmoothing() const { return m_smoothing; }

    /// Ignored for an empty path, for the present path even if that failed, and while a load runs: `clear` first.
    /// A picture that some holder has in memory shows at once, though the events wait for the load.
    void load(std::string_view path);
    /// Cancels a running load, takes the picture off and forgets the path.
    void clear();
    const std::string& getPath() const { return m_path; }
    bool isLoading() const { return m_loading; }

    void addCompleteListener(const Listener& listener, int priority = 0)
    {
        addEventListener(m_types.completed, listener, false, priority);
    }
    void removeCompleteListener(const Listener& listener) { removeEventListener(m_types.completed, listener); }
    void addFailureListener(const Listener& listener, int priority = 0)
    {
        addEventListener(m_types.failure, listener, false, priority);
    }
    void removeFailureListener(const Listener& listener) { removeEventListener(m_types.failure, listener); }
    void addProgressListener(const Listener& listener, int priority = 0)
    {
        addEventListener(m_types.progress, listener, false, priority);
    }
    void removeProgressListener(const Listener& listener) { removeEventListener(m_types.progress, listener); }

protected:
    struct EventTypes {
        std::string_view completed;
        std::string_view failure;
        std::string_view progress;
    };

    /// With `background` the whole window can be hit, even while it is empty.
    PictureHolder(DisplayObject* mc, bool fitSize, bool background, const EventTypes& types);

    /// Stores the path and takes the old picture off, unless the request is one to ignore.
    bool accept(std::string_view path);
    /// Replaces the picture; null shows none.
    void show(DisplayObject* picture);
    virtual void loadFailed(const Event&) {}
    /// Lets go of everything, for good.
    void dismantle();

private:
    void showPixels(BitmapData* pixels);
    void place();
    void _onProgress(const ProgressEvent& event);
    void _onComplete();
    void _onError(const Event& event);

    EventTypes m_types;
    Ref<Shape> m_maskShape;
    int m_maskWidth = 0;
    int m_maskHeight = 0;
    bool m_background;
    bool m_fitSize;
    bool m_smoothing = true;
    bool m_loading = false;
    std::string m_path;
    Ref<Loader> m_loader;
    Ref<DisplayObject> m_picture;
    /// Kept through `clear`, since a recycled cell mostly asks next for its own picture or a neighbour's.
    Ref<BitmapData> m_lastPixels;
};

} // namespace quarn
