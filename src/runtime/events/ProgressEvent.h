#pragma once

#include "runtime/events/Event.h"

namespace quarn {

/// How far a load has come.
class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    ProgressEvent(std::string_view type, std::size_t loaded, std::size_t total)
        : Event(type)
        , bytesLoaded(loaded)
        , bytesTotal(total)
    {}

    std::size_t bytesLoaded;
    std::size_t bytesTotal;
};

} // namespace quarn
