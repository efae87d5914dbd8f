#pragma once

#include "game/model/core/BasicObject.h"
#include "game/model/core/Nation.h"
#include "gamedata/Parts.h"

#include <vector>

namespace quarn {

/// An amount of one ship part or material. Every one handed out is a copy that belongs to its receiver.
class ArmyParts : public BasicObject {
public:
    /// Null for an id outside the catalogue.
    static Ref<ArmyParts> getPartsByID(int id, double amount);
    /// Empty for an id outside the catalogue.
    static std::string getPartsNameByID(int id, double amount = 0);
    /// What that nation's shop sells, by falling id, each with an amount of 0.
    static std::vector<Ref<ArmyParts>> getNationParts(const Nation* nation);

    ArmyParts(const gamedata::PartRow& row, int amount);

    std::string getDescription() const override;

    void setAmount(int amount) { m_amount = amount; }
    int getAmount() const { return m_amount; }

    /// The next and the previous grade of the part's chain; -1 where there is none.
    int getNextPartsID() const { return m_row.nextID; }
    int getPrevPartsID() const { return m_row.prevID; }
    double getCompositePercent() const { return m_row.ratio; }
    double getDepositePercent() const { return m_row.ratio; }

    /// The price in reputation; NaN for a part without one.
    double getNeedShengwang() const { return m_row.price; }
    /// The one nation that sells it; null when both or neither do.
    Nation* getNations() const { return Nation::getNationByID(m_row.nation); }

    Ref<ArmyParts> clone() const { return make<ArmyParts>(m_row, m_amount); }

private:
    gamedata::PartRow m_row;
    int m_amount = 0;
};

} // namespace quarn
