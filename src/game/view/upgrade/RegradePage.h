#pragma once

#include "framework/easyui/CheckBox.h"
#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/StarProxy.h"
#include "game/view/ClipMediator.h"
#include "game/view/upgrade/RegradeResult.h"

#include <array>

namespace quarn {

/// The one body of the compose and downgrade pages, which turn parts of the bag into another grade of their chain.
/// From either the player can also empty a bag cell, or go on to buy a locked one.
class RegradePage : public ClipMediator {
public:
    void onOpen(const Notification&) override;
    void onClose(const Notification&) override;

protected:
    /// How the two pages differ.
    struct Rule {
        /// How many parts make one.
        int perResult;
        int (ArmyParts::*resultID)() const;
        double (ArmyParts::*percent)() const;
        void (StarProxy::*request)(const ArmyParts*, bool, int);
        std::string_view success;
        std::string_view failure;
        std::string_view popupSymbol;
        /// The ids of the texts that say why there is nothing to do.
        std::string_view nothingChosen;
        std::string_view tooFew;
        std::string_view noSuchGrade;
    };

    RegradePage(MovieClip* mc, const Rule& rule);

private:
    Ref<ArmyParts> resultOfChosen() const;
    /// Tells the player when the chosen part cannot be used.
    bool checkChosen() const;

    void paintChosen();
    void paintSlot(int slot, const ArmyParts* parts);
    void paintCount();
    void paintMoney();

    void _onPick();
    void _onPaidChanged();
    void _onRegrade();
    void _onRegraded();
    void _onDelete();
    void _onDeleted();

    Rule m_rule;
    std::array<Ref<LoadIcon>, 2> m_icons;
    Ref<IntAmountInput> m_amount;
    Ref<CheckBox> m_paid;
    Ref<RegradeResult> m_result;
    /// Its part is null while nothing is chosen.
    BagCell m_chosen;
};

} // namespace quarn
