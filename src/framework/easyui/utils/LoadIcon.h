#pragma once

#include "framework/easyui/utils/PictureHolder.h"
#include "framework/utils/IDestroy.h"

namespace quarn {

/// A picture holder that loads from a path.
class LoadIcon : public PictureHolder, public IDestroy {
public:
    static constexpr std::string_view COMPLETED = "LoadIcon.COMPLETED";
    static constexpr std::string_view FAILURE = "LoadIcon.FAILURE";
    static constexpr std::string_view PROGRESS = "LoadIcon.PROGRESS";

    static Ref<LoadIcon> createLoadIconOnStage(DisplayObject* mc, bool fitSize = true, bool background = true);
    explicit LoadIcon(DisplayObject* mc, bool fitSize = true, bool background = true);

    /// It holds nothing afterwards and cannot load again.
    void destroy() override { dismantle(); }

protected:
    void loadFailed(const Event& event) override;
};

} // namespace quarn
