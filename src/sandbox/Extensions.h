#pragma once

#include <string>

namespace quarn::sandbox {

/// Registers the stand-ins for the two native extensions. The platform logs in as `account`, and settles a purchase,
/// without any payment, with the sandbox at `loginGateway` (any address below the sandbox's). The push service takes
/// its calls and delivers nothing.
void installExtensions(std::string account, std::string loginGateway);

} // namespace quarn::sandbox
