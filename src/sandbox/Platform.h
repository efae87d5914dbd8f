#pragma once

#include <string>
#include <string_view>

// What the platform's stand-in and the server agree on.

namespace quarn::sandbox {

/// The remote method by which the platform reports an order (number, price) as paid.
inline constexpr std::string_view SettleOrderMethod = "nebrath.platformService.settleOrder";

/// What the platform hands out at a login. It is no secret: whoever reaches the sandbox may play any account.
inline std::string ticketOf(const std::string& account)
{
    return account + "|sandbox";
}

} // namespace quarn::sandbox
