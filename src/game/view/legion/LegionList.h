#pragma once

#include "game/view/Screen.h"
#include "game/view/common/PagedList.h"

namespace quarn {

/// All legions, to search and to apply to.
class LegionList : public Screen {
public:
    LegionList();

    void onOpen(const Notification&) override;

private:
    Ref<PagedList> m_legions;
};

} // namespace quarn
