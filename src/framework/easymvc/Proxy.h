#pragma once

#include "framework/easymvc/Notifier.h"

namespace quarn {

/// Base of the model's proxies. A proxy sends notifications and never receives one.
class Proxy : public Notifier {};

} // namespace quarn
