#pragma once

#include "framework/easyui/utils/Icon.h"
#include "game/view/ClipMediator.h"

namespace quarn {

class Assets;

/// The main screen's header: the commander's portrait and currencies, and the current planet with its resources.
class Info : public ClipMediator {
public:
    explicit Info(MovieClip* mc);

private:
    void paint();
    void paintStock(std::string_view part, const Assets& resource);

    Ref<Icon> m_portrait;
    int m_barWidth;
};

} // namespace quarn
