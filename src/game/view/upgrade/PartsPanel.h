#pragma once

#include "framework/easyui/PagePanel.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// The one grid of the parts bag, which the compose and downgrade pages take turns showing.
class PartsPanel : public Object {
public:
    static PartsPanel& getInstance();

    /// Lists the bag anew and clears the selection, which the listeners always hear.
    /// It also runs whenever the panel comes onto the stage.
    void reset();

    const Ref<MovieClip> mc;
    const Ref<PagePanel> partsPanel;

private:
    friend class Immortal<PartsPanel>;

    PartsPanel();
};

} // namespace quarn
