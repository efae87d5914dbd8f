#pragma once

#include "framework/easyui/DataList.h"
#include "game/view/Screen.h"

namespace quarn {

/// Sells star cores in five packages, through the edition's payment.
class RechargeMediator : public Screen {
public:
    RechargeMediator();

    std::string getName() const override { return "Recharge"; }
    void onOpen(const Notification&) override { showBalance(); }

private:
    void showBalance();
    void _onPick();
    void _onPaid();

    Ref<DataList> m_list;
};

} // namespace quarn
