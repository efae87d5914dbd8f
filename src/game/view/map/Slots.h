#pragma once

#include "framework/easyui/ListCell.h"
#include "game/model/core/Star.h"

// What the galaxy map, the slot detail and the bookmarks do alike with a planet slot.

namespace quarn {

class TextField;

/// The type with which the bookmarks open the slot detail.
inline constexpr std::string_view FromBookmarks = "note";

/// Shows the owner's name in the colour of the owner's strength band.
void showOwner(TextField* field, const Player& owner);

/// Opens the moon purchase, or says that the planet has one.
void offerMoon(Star* star);

/// A row with a slot's planet, name and owner, and the marks of a friend, a moon and ruins.
class SlotCell : public ListCell<Star> {
public:
    void reset() override;

protected:
    using ListCell::ListCell;

    void show(const Star& star) override;

private:
    void showMarks(bool isFriend, bool hasMoon, bool hasRelic);
};

} // namespace quarn
