#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class ArmyParts;
class IntAmountInput;
class LoadIcon;
class PagePanel;

/// The market page that offers parts: the bag, and a form for the part picked in it.
class SellParts : public ClipMediator {
public:
    explicit SellParts(DisplayObject* mc);
    ~SellParts() override;

    void onOpen(const Notification&) override;
    void onClose(const Notification&) override { lockForm(); }

private:
    void showBag();
    void showParts(const ArmyParts* parts);
    /// Empties the form and lets it take no figures until the next pick.
    void lockForm();
    double total() const;
    void showTotal();

    void _onPick();
    void _onSell();
    void _onBag();
    void _onOffered();

    Ref<PagePanel> m_bag;
    Ref<LoadIcon> m_icon;
    Ref<IntAmountInput> m_amount;
    Ref<IntAmountInput> m_unitPrice;
    Ref<ArmyParts> m_parts;
};

} // namespace quarn
