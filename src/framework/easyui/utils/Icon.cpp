/*
 * Fills the window of a PictureHolder with an instance of a library class, or leaves the path to
 * the loader. An attached instance passes the same accept and show steps as a loaded picture, but
 * its outcome event is sent before the call returns.
 */
#include "framework/easyui/utils/Icon.h"

#include "framework/easyui/Adoption.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace quarn {

namespace {

/// A picture has no text and no named parts.
bool isPicture(const DisplayObject& object)
{
    // The test goes down through nested sprites, so one text field or named part at any depth
    // rules the whole out.
    if (const auto* container = as<const Sprite>(&object))
        return std::ranges::all_of(container->children(),
                                   [](const DisplayObject* part) { return part->name().empty() && isPicture(*part); });
    return !as<const TextField>(&object);
}

} // namespace

Ref<Icon> Icon::createIconOnStage(DisplayObject* mc, bool fitSize)
{
    return adopt<Icon>(mc, fitSize);
}

Icon::Icon(DisplayObject* mc, bool fitSize)
    : PictureHolder(mc, fitSize, false, {COMPLETED, FAILURE, PROGRESS})
{}

void Icon::loadIcon(std::string_view path)
{
    if (ObjectUtils::getClass(path, m_applicationDomain))
        attachIf(path, &isPicture);
    else
        load(path);
}

void Icon::attachIf(std::string_view path, bool (*suits)(const DisplayObject&))
{
    // From here the path is stored and the old picture is off, so a failed attach leaves the
    // window empty.
    if (!accept(path))
        return;
    Ref<DisplayObject> instance;
    try {
        instance = DisplayObjectUtils::createDisplayObjectInstance(path, m_applicationDomain);
    } catch (const Error& error) {
        // The instance stays null after a throw, which leads into the failure branch below.
        trace(error.what());
    }
    if (!instance || !suits(*instance)) {
        dispatchEvent(Event(FAILURE));
        return;
    }
    m_icon = instance;
    show(instance);
    dispatchEvent(Event(COMPLETED));
}

} // namespace quarn
