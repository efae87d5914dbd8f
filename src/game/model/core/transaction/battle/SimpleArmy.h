#pragma once

#include "game/model/core/facility/Army.h"

namespace quarn {

/// So many units of one ship or defence type, as a mission carries them.
class SimpleArmy : public Object {
public:
    explicit SimpleArmy(Army* army)
        : m_army(army)
    {}

    Army* getArmy() const { return m_army; }
    void setAmount(double amount) { m_amount = amount; }
    double getAmount() const { return m_amount; }

private:
    Ref<Army> m_army;
    double m_amount = 0;
};

} // namespace quarn
