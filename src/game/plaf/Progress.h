#pragma once

#include <optional>
#include <string>

namespace quarn {

/// The one busy popup. It keeps no count of requests: the first `close` closes it. After 15 seconds it counts down,
/// and after 25 it gives up and offers a close button.
class Progress {
public:
    Progress() = delete;

    /// While it shows, this replaces the text and starts the count again.
    static void open(std::optional<std::string> text = {});
    static void close();
};

} // namespace quarn
