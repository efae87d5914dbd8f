/*
 * Lets the player choose how many units of each type a mission takes and keeps the mission in step
 * with the rows. A row writes its amount into its own SimpleArmy and sends an event up to the
 * screen, where the picker adds those units to the mission and runs the callback. offerFor must
 * come before any edit, as it sets the mission and the unit list that both handlers use.
 */
#include "game/view/battle/UnitPicker.h"

#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/ListCell.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/Constants.h"
#include "game/view/common/Marks.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr std::string_view ArmyChanged = "__onArmyChanged";

class BattleCell : public ListCell<SimpleArmy> {
public:
    BattleCell()
        : ListCell("Battle_CellMC")
        , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
        , m_amountInput(IntAmountInput::createIntAmountInputOnStage(clip().child("amountInput")))
    {
        m_amountInput->addStateChangedListener({this, &BattleCell::_onAmount});
    }

    // The level mark and the input appear only if the row has an item, so an empty row offers
    // nothing to type into.
    void reset() override
    {
        clip().text("nameTxt")->setText("");
        clip().text("amountTxt")->setText("");
        clip().child("level")->setVisible(getItem());
        m_amountInput->setVisible(getItem());
        m_icon->clear();
    }

private:
    void show(const SimpleArmy& units) override
    {
        const Army* army = units.getArmy();
        clip().text("nameTxt")->setText(army->getName());
        clip().text("amountTxt")->setNumber(army->getAmount());
        showUnitLevel(clip().clip("level"), *army);
        m_icon->load(Constants::getArmyIconPath(army, "png"));

        // A reload may have lowered the stock since; the row still shows the amount that would be sent.
        const Silence quiet(m_amountInput);
        // With 30 units chosen and a stock that fell to 20, the range ends at max(30, 20) = 30, so
        // the choice is not cut.
        m_amountInput->setRange(0, units.getAmount(), 0, std::max(units.getAmount(), army->getAmount()), false);
    }

    void _onAmount()
    {
        if (SimpleArmy* units = getItem()) {
            // Stored before the event goes out, because its handler passes these same units on to
            // the mission.
            units->setAmount(m_amountInput->getValue());
            clip().dispatchEvent(DataEvent(ArmyChanged, units, true));
        }
    }

    Ref<LoadIcon> m_icon;
    Ref<IntAmountInput> m_amountInput;
};

} // namespace

UnitPicker::UnitPicker(Sprite& screen, Callback<> onChanged)
    : m_list(DataList::createDataListOnStage(screen.child("fleetList"), cellClass<BattleCell>()))
    , m_maxBtn(Button::createButtonOnStage(screen.child("fleetMaxBtn")))
    , m_noUnitsHint(screen.child("noUnitsHint"))
    , m_onChanged(std::move(onChanged))
{
    m_list->setVerticalGap(4);
    m_maxBtn->addActionListener({this, &UnitPicker::_onMax});
    screen.addEventListener(ArmyChanged, {this, &UnitPicker::_onArmyChanged});
}

void UnitPicker::offerFor(BattleTransaction* mission)
{
    m_mission = mission;
    m_units = BattleUtils::getBattleFleetList(*mission);
    m_list->setListData(m_units);
    m_noUnitsHint->setVisible(m_units.empty());
}

void UnitPicker::_onArmyChanged(const DataEvent& event)
{
    // A row of the previous mission lives until the list is painted, and commits what was typed into it as it goes.
    SimpleArmy* units = event.getData().as<SimpleArmy>();
    // Looks for this very object, not for its type, so units of an earlier mission are not found
    // even if the new list offers the same type.
    if (std::find(m_units.begin(), m_units.end(), units) == m_units.end())
        return;
    // The mission has to take the units before the callback runs, since the callback may compute
    // figures from it.
    m_mission->add(units);
    m_onChanged();
}

void UnitPicker::_onMax()
{
    m_list->setListData(BattleUtils::setMax(*m_mission, m_units), false);
    // Runs once for the whole list, after setMax has dealt with the mission.
    m_onChanged();
}

} // namespace quarn
