#pragma once

#include "game/view/shop/AwardShop.h"

namespace quarn {

/// Archaeology: four draws for star cores, whose terms the server lists at each opening.
class Kaogu : public AwardShop {
public:
    Kaogu();

    void onOpen(const Notification& notification) override;

private:
    void showBalance() override;
    void showFault(const std::string& text) override { MessageBox::open(text); }
    void setDraw(int index, const Good& draw);
    void pick(int index);

    void _onDraws(const Value& answer);

    /// Each carries its `Good`.
    std::vector<Ref<Button>> m_drawBtns;
};

} // namespace quarn
