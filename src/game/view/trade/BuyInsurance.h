#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class ComboBox;
class DataList;

/// The market page that sells the six insurance plans and lists the policies held.
class BuyInsurance : public ClipMediator {
public:
    explicit BuyInsurance(DisplayObject* mc);
    ~BuyInsurance() override;

    void onOpen(const Notification&) override;
    void onClose(const Notification&) override;

private:
    /// Shows the chosen plan, or the blank state, against the balance.
    void show();

    void _onBuy();
    void _onBought();
    void _onPolicies(const Notification& notification);

    Ref<ComboBox> m_plans;
    Ref<DataList> m_list;
};

} // namespace quarn
