#pragma once

#include "game/view/Screen.h"

#include <optional>

namespace quarn {

class ComboBox;
class Value;

/// What the exchange and archaeology share: goods bought once, five or ten times, after a question in the screen's own
/// panel, which also shows the server's answer. One question allows one purchase.
class AwardShop : public Screen {
public:
    struct Good {
        /// The price of one purchase.
        double money = 0;
        /// The currency's word.
        std::string unit;
        /// What it gives, in rich text.
        std::string tip;
        /// The server's id.
        std::string name;
    };

    ~AwardShop() override;

    void onOpen(const Notification&) override;

protected:
    /// `timesLabels` words the multipliers 1, 5 and 10.
    AwardShop(std::string_view symbol, std::string_view timesPopup, AnyList timesLabels);

    /// Runs at each opening, reload and purchase.
    virtual void showBalance() = 0;
    virtual void showFault(const std::string& text) = 0;

    /// Asks whether to buy the good as many times as the player has chosen.
    void ask(const Good& good);
    /// Shows a text that asks nothing.
    void tell(const Markup& text);
    void hidePanel();

private:
    struct Order {
        std::string name;
        int times;
    };

    void _onConfirm();
    void _onAnswer(const Value& answer);
    void _onFault(const Value& fault);

    Ref<ComboBox> m_typeCbo;
    /// What the panel is asking about.
    std::optional<Order> m_pending;
};

} // namespace quarn
