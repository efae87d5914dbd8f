#pragma once

#include "game/model/core/Insurance.h"
#include "game/view/common/ActionDialog.h"
#include "game/view/common/OptionGroup.h"

#include <optional>

namespace quarn {

class BattleReport;

/// Claims the losses of a battle on one of the commander's first two policies.
class Claims : public ActionDialog {
public:
    Claims();
    ~Claims() override;

    /// The body is the `BattleReport`; without one the dialog closes again.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override { showRows({}); }

private:
    using Policies = std::vector<Ref<Insurance>>;

    void showRows(const Policies& policies);

    void _onLoss(const Notification& notification);
    void _onPolicies(const Notification& notification);
    void _onAction() override;
    void announceSuccess(std::string_view textID) override;

    OptionGroup m_choices;
    Ref<BattleReport> m_report;
    /// None until the server has answered.
    std::optional<Policies> m_policies;
};

} // namespace quarn
