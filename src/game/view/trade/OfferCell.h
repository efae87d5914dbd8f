#pragma once

#include "framework/easyui/ListCell.h"
#include "game/model/core/Trade.h"

namespace quarn {

class Button;
class StarProxy;

/// A row of the market's lists of offers, with one button that acts on its offer at once.
class OfferCell : public ListCell<Trade> {
public:
    void reset() override;

protected:
    using Command = void (StarProxy::*)(const Trade*);

    OfferCell(std::string_view symbol, std::string_view buttonName, Command command);

    /// The server may join a second figure to a total with "+".
    virtual std::string formatTotal(const std::string& totalPrice) const = 0;

private:
    void show(const Trade& offer) override;
    void _onPress();

    Ref<Button> m_button;
    Command m_command;
};

} // namespace quarn
