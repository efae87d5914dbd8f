#pragma once

#include "framework/easyui/utils/PictureHolder.h"
#include "framework/utils/ApplicationDomain.h"

namespace quarn {

/// A picture holder that can also show an instance of a library class.
class Icon : public PictureHolder {
public:
    static constexpr std::string_view COMPLETED = "Icon.COMPLETED";
    static constexpr std::string_view FAILURE = "Icon.FAILURE";
    static constexpr std::string_view PROGRESS = "Icon.PROGRESS";

    static Ref<Icon> createIconOnStage(DisplayObject* mc, bool fitSize = true);
    explicit Icon(DisplayObject* mc, bool fitSize = true);

    /// Where class names are looked up.
    void setApplicationDomain(ApplicationDomain* domain) { m_applicationDomain = domain; }
    ApplicationDomain* getApplicationDomain() const { return m_applicationDomain; }

    /// Shows an instance of the class of that name, at once. It is ignored whenever `load` would be.
    void attach(std::string_view path)
    {
        attachIf(path, [](const DisplayObject&) { return true; });
    }
    /// The last instance attached, even after it was taken off.
    DisplayObject* getAttachedObject() const { return m_icon; }

    /// For a portrait text from the server: attaches the picture symbol of that name, or else loads it as a path.
    /// A symbol that is more than a picture, such as a screen, fails.
    void loadIcon(std::string_view path);

private:
    void attachIf(std::string_view path, bool (*suits)(const DisplayObject&));

    Ref<ApplicationDomain> m_applicationDomain = ApplicationDomain::currentDomain();
    Ref<DisplayObject> m_icon;
};

} // namespace quarn
