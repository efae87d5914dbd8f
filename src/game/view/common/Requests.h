#pragma once

#include "runtime/core/Callback.h"

#include <string_view>

// How a screen begins and ends a request to the server.

namespace quarn {

/// Asks a question with OK and Cancel. OK opens the busy popup and makes the request.
void confirmRequest(std::string_view question, const Callback<>& request);

/// Closes the busy popup and shows a language text; OK then runs `onConfirmed`.
void showOutcomeThen(std::string_view stringID, const Callback<>& onConfirmed);

} // namespace quarn
