/*
 * Loads a picture from a path and shows it through a mask. A request passes accept, which stores
 * the path and empties the window; the loader's events then lead to showPixels or to an empty
 * window, and go out under the names the subclass gave. Changes of the picture go through show,
 * which also places it. A map shared by all holders lets pixels that are still in memory appear
 * before their load completes.
 */
#include "framework/easyui/utils/PictureHolder.h"

#include "framework/easyui/Adoption.h"
#include "runtime/core/Numbers.h"
#include "runtime/events/TextEvent.h"

#include <map>

namespace quarn {

namespace {

/// The loaded pictures that are still in memory, by path.
auto& livePictures()
{
    // The map owns no pixels. An entry is of use as long as something else, such as a holder's
    // m_lastPixels, keeps them alive.
    static Immortal<std::map<std::string, WeakRef<BitmapData>, std::less<>>> pictures;
    return *pictures;
}

} // namespace

PictureHolder::PictureHolder(DisplayObject* mc, bool fitSize, bool background, const EventTypes& types)
    : m_types(types)
    , m_maskShape(make<Shape>(1, 1, Color::transparent()))
    , m_background(background)
    , m_fitSize(fitSize)
    , m_loader(make<Loader>())
{
    const DisplayObject* placed = findParts([&] { return placedAs<DisplayObject>(mc); }, "初始化元素出错");
    auto* frame = as<Sprite>(mc);
    const Ref<DisplayObject> window = frame ? frame->getChildByName("icon") : nullptr;
    const DisplayObject* measured = window ? window.get() : placed;
    // The size is taken before the part leaves the placeholder.
    setMaskSize(toInt(measured->width()), toInt(measured->height()));
    if (window) {
        frame->removeChild(window);
        frame->setPosition(0, 0);
        Sprite::addChild(frame);
    }
    Sprite::addChild(m_maskShape);
    setMask(m_maskShape);

    m_loader->addEventListener(ProgressEvent::PROGRESS, {this, &PictureHolder::_onProgress});
    m_loader->addEventListener(Event::COMPLETE, {this, &PictureHolder::_onComplete});
    m_loader->addEventListener(TextEvent::IO_ERROR, {this, &PictureHolder::_onError});
}

void PictureHolder::setMaskSize(int width, int height)
{
    m_maskWidth = width;
    m_maskHeight = height;
    // The mask shape is 1 by 1, so its scale equals the window's size: a width of 64 takes a scale
    // of 64.
    m_maskShape->setScaleX(width);
    m_maskShape->setScaleY(height);
    if (m_background)
        setHitArea({0, 0, static_cast<double>(width), static_cast<double>(height)});
}

void PictureHolder::setFitSize(bool fitSize)
{
    m_fitSize = fitSize;
    place();
}

void PictureHolder::setSmooth(bool smoothing)
{
    m_smoothing = smoothing;
    if (auto* bitmap = as<Bitmap>(m_picture))
        bitmap->setSmoothing(smoothing);
}

void PictureHolder::load(std::string_view path)
{
    if (!accept(path))
        return;
    // Set before the loader starts, since _onComplete drops a result that arrives without it.
    m_loading = true;
    m_loader->load(m_path);
    // This is a preview: m_loading stays set, and _onComplete later replaces the bitmap and sends
    // the event, or _onError takes it off.
    if (const auto known = livePictures().find(m_path); known != livePictures().end() && known->second)
        showPixels(known->second);
}

void PictureHolder::clear()
{
    // There is no loader after dismantle, and clear must still work then.
    if (m_loader)
        m_loader->unload();
    m_loading = false;
    m_path.clear();
    show(nullptr);
}

bool PictureHolder::accept(std::string_view path)
{
    // A missing loader means the holder was dismantled, so it refuses every later request.
    if (path.empty() || path == m_path || m_loading || !m_loader)
        return false;
    m_path = path;
    show(nullptr);
    return true;
}

void PictureHolder::show(DisplayObject* picture)
{
    if (m_picture)
        removeChild(m_picture);
    m_picture = picture;
    if (picture)
        addChild(picture);
    place();
}

void PictureHolder::dismantle()
{
    // This comes first because it needs the loader to unload what is there.
    clear();
    m_loader = nullptr;
    m_lastPixels = nullptr;
    // Otherwise a later setMaskSize would bring the hit area back.
    m_background = false;
    setHitArea({});
    setMask(nullptr);
    removeChildren();
}

void PictureHolder::showPixels(BitmapData* pixels)
{
    m_lastPixels = pixels;
    const auto bitmap = make<Bitmap>(pixels);
    bitmap->setSmoothing(m_smoothing);
    show(bitmap);
}

void PictureHolder::place()
{
    if (!m_picture)
        return;
    const Rect size = m_picture->localBounds();
    // Empty bounds would mean a division by zero, so such a picture keeps scale 1.
    const bool stretch = m_fitSize && !size.isEmpty();
    // In a window of 100 by 50, a picture of 200 by 200 is scaled by 0.5 and 0.25, so its
    // proportions may change. Without fitting it stands at -50, -75 and the mask cuts off the
    // rest.
    m_picture->setScaleX(stretch ? m_maskWidth / size.width : 1);
    m_picture->setScaleY(stretch ? m_maskHeight / size.height : 1);
    if (m_fitSize)
        m_picture->setPosition(0, 0);
    else
        m_picture->setPosition((m_maskWidth - size.width) / 2, (m_maskHeight - size.height) / 2);
}

void PictureHolder::_onProgress(const ProgressEvent& event)
{
    dispatchEvent(ProgressEvent(m_types.progress, event.bytesLoaded, event.bytesTotal));
}

void PictureHolder::_onComplete()
{
    // Clearing the flag before the event lets a completion listener start the next load, which
    // accept would otherwise refuse.
    if (!std::exchange(m_loading, false) || !m_loader->content())
        return; // cleared by a progress listener
    showPixels(m_loader->content()->bitmapData());
    // Paths whose pixels are gone are dropped at each completed load, which keeps the map from
    // filling up with dead entries.
    std::erase_if(livePictures(), [](const auto& entry) { return !entry.second; });
    // Stored before the event, while m_path is still the path of these pixels.
    livePictures()[m_path] = m_lastPixels;
    dispatchEvent(Event(m_types.completed));
}

void PictureHolder::_onError(const Event& event)
{
    m_loading = false;
    show(nullptr);
    loadFailed(event);
    dispatchEvent(Event(m_types.failure));
}

} // namespace quarn
