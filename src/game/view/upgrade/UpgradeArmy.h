#pragma once

#include "framework/easyui/Tab.h"
#include "game/view/Screen.h"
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
    void _onTabChanged();

    Ref<Army> m_army;
    Ref<Tab> m_tab;
    Ref<GaiZhuang> m_refit;
    Ref<Qianghua> m_strengthen;
    std::vector<Ref<Mediator>> m_pages;
};

} // namespace quarn
