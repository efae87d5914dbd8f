#pragma once

#include "game/model/core/transaction/battle/BattleTransaction.h"
#include "runtime/display/Sprite.h"

namespace quarn {

/// Shows a movement's sender, kind, state, places and time left in the fields of a row or of the detail screen.
/// It only watches the countdown, so any number of viewers can come and go without disturbing it.
class MovementViewer : public Object {
public:
    explicit MovementViewer(Sprite& fields)
        : m_fields(&fields)
    {}

    /// Null empties the fields.
    void show(BattleTransaction* movement);
    BattleTransaction* getMovement() const { return m_movement; }

private:
    void showTime();

    Ref<Sprite> m_fields;
    Ref<BattleTransaction> m_movement;
};

} // namespace quarn
