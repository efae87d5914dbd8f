#pragma once

#include "framework/easyui/ListCell.h"
#include "game/model/core/Insurance.h"

namespace quarn {

class Button;

/// A row for a policy that the commander holds, which can be cancelled until it has been used.
class InsuranceCell : public ListCell<Insurance> {
public:
    /// What a screen with such rows does on `StarProxy::CANCELINSURANCESUCCESS`.
    static void announceCancelled();

    explicit InsuranceCell(std::string_view symbol = "ClaimsAssets_CellMC");
    ~InsuranceCell() override;

    void reset() override;

protected:
    /// Calls `cancel` if the player means it, which here goes without asking.
    virtual void confirm(const Callback<>& cancel) const { cancel(); }

private:
    void show(const Insurance& policy) override;
    void _onCancel();

    Ref<Button> m_cancelBtn;
};

} // namespace quarn
