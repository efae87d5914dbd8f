#pragma once

#include "game/model/core/Location.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <array>
#include <optional>

namespace quarn {

/// The three fields in which the player types a place: a screen's "endXTxt", "endYTxt" and "endZTxt".
class TargetFields {
public:
    explicit TargetFields(const Sprite& screen, const Listener& onEdit = {});

    void show(const Location& place) const;
    void clear() const;
    void setVisible(bool visible) const;

    /// None while a field is empty or holds more than an integer does.
    std::optional<Location> read() const;
    /// The place, if a fleet or a sweep can be aimed at it. Otherwise it tells the player so.
    std::optional<Location> demand() const;

private:
    std::array<Ref<TextField>, 3> m_fields;
    Ref<DisplayObject> m_frames;
};

} // namespace quarn
