#pragma once

#include "runtime/text/Markup.h"
#include "runtime/text/TextFormat.h"

#include <memory>
#include <vector>

namespace quarn {

/// Characters with the formats that lie over their field's own.
struct StyledText {
    /// A stretch of equal style. It begins where the run before it ends.
    struct Run {
        std::size_t end = 0;
        TextFormat format;
        /// The target of the link that it is part of, shared by its copies since it may be long; null for none.
        std::shared_ptr<const std::string> link;

        /// Links are compared by their targets.
        bool operator==(const Run& other) const;
    };

    std::u32string characters;
    std::vector<Run> runs;

    static StyledText plain(std::u32string_view characters);

    void append(std::u32string_view more, const TextFormat& format = {},
                const std::shared_ptr<const std::string>& link = {});
    /// Appends a stretch of another text, with `format` put over its own.
    void appendSlice(const StyledText& source, std::size_t begin, std::size_t end, const TextFormat& format = {});
    /// Null past the end.
    const Run* runAt(std::size_t index) const;

    bool operator==(const StyledText&) const = default;
};

} // namespace quarn
