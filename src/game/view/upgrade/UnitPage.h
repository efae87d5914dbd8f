#pragma once

#include "game/model/core/facility/Army.h"
#include "game/view/ClipMediator.h"
#include "game/view/upgrade/NeedPartsCell.h"

#include <array>

namespace quarn {

/// What the refit and strengthen pages share: the unit with its five figures, and the cells of the parts needed.
/// A page paints itself at each opening and after each load of the bag.
class UnitPage : public ClipMediator {
public:
    void setArmy(Army* army) { m_army = army; }
    void onOpen(const Notification&) override { paint(); }

protected:
    /// One of the five figures, and the text fields of its row.
    struct Figure {
        double (ArmyLevel::*of)() const;
        std::string_view current;
        std::string_view next;
        std::string_view gain;
    };
    static const std::array<Figure, 5> Figures;

    UnitPage(MovieClip* mc, int needCells, std::initializer_list<Interest> interests);

    Army& army() const { return *m_army; }

    /// Shows the next step; the unit has been painted, and the other columns and the need cells emptied.
    virtual void paintOffer() = 0;

    /// Fills the need cells in order.
    void showNeeds(const std::vector<Ref<ArmyParts>>& needs);
    /// Tells the player when a part is short.
    bool checkNeeds() const;

private:
    void paint();

    Ref<Army> m_army;
    Ref<LoadIcon> m_icon;
    std::vector<NeedPartsCell> m_needs;
};

} // namespace quarn
