#pragma once

#include "game/view/common/Colors.h"

#include <string_view>

namespace quarn {

class TextField;

// The paid currency, as every screen shows and checks it.

/// The commander's balance.
double starCores();

/// Asks a question whose OK opens the recharge screen.
void offerRecharge(std::string_view question);

/// True when the balance covers the price. Otherwise it offers the recharge screen, and nothing may be sent.
bool canPayStarCores(double price);

/// Shows a balance, in red when it falls short of the price.
void showBalance(TextField* field, double balance, double price);

} // namespace quarn
