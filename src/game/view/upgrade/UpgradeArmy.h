#pragma once

#include "game/view/Screen.h"
#include "game/view/common/TabPages.h"
#include "game/view/upgrade/GaiZhuang.h"
#include "game/view/upgrade/Qianghua.h"

namespace quarn {

/// The unit workshop: refitting and strengthening one ship or defence type, and composing and downgrading parts.
class UpgradeArmy : public Screen {
public:
    UpgradeArmy();

    /// The body is the unit. The tab that was chosen last stays selected.
    void onOpen(const Notification& notification) override;

private:
    Ref<TabPages> m_pages;
    Ref<GaiZhuang> m_refit;
    Ref<Qianghua> m_strengthen;
};

} // namespace quarn
