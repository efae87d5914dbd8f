#pragma once

#include <cstdint>

namespace quarn {

class TextField;

// The paid currency, as every screen shows and checks it.

/// The colours of a figure that falls short, and of one that does not.
inline constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
inline constexpr std::uint32_t NORMAL_COLOR = 0x84F6FF;

/// The commander's balance.
double starCores();

/// True when the balance covers the price. Otherwise it offers the recharge screen, and nothing may be sent.
bool canPayStarCores(double price);

/// Shows a balance, in red when it falls short of the price.
void showBalance(TextField* field, double balance, double price);

} // namespace quarn
