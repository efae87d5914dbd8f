#pragma once

#include "framework/easyui/CheckBox.h"
#include "game/view/common/OptionGroup.h"
#include "game/view/upgrade/UnitPage.h"

namespace quarn {

/// The strengthen page: one more percent of attack or hp for each step, paid in parts, at a chance that falls as the
/// bonus grows.
class Qianghua : public UnitPage {
public:
    explicit Qianghua(MovieClip* mc);

    /// Unticks the paid option.
    void onClose(const Notification& = {}) override;

private:
    void paintOffer() override;
    void paintStep();

    void _onStrengthen();
    void _onStrengthened();
    void _onFailed(const Notification& failure);

    /// Its index is the server's number of the stat: 0 attack, 1 hp.
    OptionGroup m_stat;
    Ref<CheckBox> m_paid;
    Ref<Button> m_strengthenBtn;
};

} // namespace quarn
