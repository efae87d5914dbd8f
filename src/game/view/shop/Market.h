#pragma once

#include "game/view/shop/AwardShop.h"

namespace quarn {

/// The exchange: eight goods, paid in shards, gift money or star cores.
class Market : public AwardShop {
public:
    Market();
    ~Market() override;

private:
    void showBalance() override;
    void showFault(const std::string& text) override { tell(Markup(text)); }
    void showCountdown();
    void pick(int id);

    Ref<ComboBox> m_moneyCbo;
    /// By good id: currency by currency, good by good.
    std::vector<Ref<Button>> m_goodBtns;
};

} // namespace quarn
