#pragma once

#include "game/model/core/Chat.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextFormat.h"

#include <span>

// Chat as rich text, for the chat screen and for the main screen's one line.

namespace quarn {

/// The lines in order, each in its channel's style. The other party's name is a link whose target is that name, whole
/// even where a name too long for any commander shows cut.
Markup chatMarkup(std::span<const Ref<Chat>> lines);

StyleSheet chatStyleSheet(const TextFormat& body, std::uint32_t loudspeakerColor);

} // namespace quarn
