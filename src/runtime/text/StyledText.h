#pragma once

#include "runtime/text/Markup.h"
#include "runtime/text/TextFormat.h"

#include <vector>

namespace quarn {

/// Characters with the formats that lie over their field's own.
struct StyledText {
    /// A stretch of equal style. It begins where the run before it ends.
    struct Run {
        std::size_t end = 0;
        TextFormat format;
        std::optional<std::string> link;
    };

    std::u32string characters;
    std::vector<Run> runs;

    static StyledText plain(std::u32string characters);
    /// Any input gives a text: what is half-written shows as it stands, and what is unknown is left out.
    static StyledText parse(const Markup& markup, const StyleSheet& sheet);

    void append(std::u32string_view more, const TextFormat& format = {}, const std::optional<std::string>& link = {});
    void applyFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    /// Null past the end.
    const Run* runAt(std::size_t index) const;
};

} // namespace quarn
