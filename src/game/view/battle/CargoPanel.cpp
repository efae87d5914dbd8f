/*
 * Divides a mission's load capacity among inputs for metal, crystal and HH. Each input may take
 * what the other two leave free, up to the amount in stock, and a change to one sets new limits
 * for the others. `reset` starts over with a new capacity, and `loadInto` copies the amounts into
 * a mission.
 */
#include "game/view/battle/CargoPanel.h"

#include "framework/easyui/Button.h"
#include "game/model/core/Assets.h"
#include "game/model/core/transaction/battle/BattleTransaction.h"

namespace quarn {

CargoPanel::CargoPanel(MovieClip* panel)
    : m_panel(panel)
{
    // `loadInto` reads the holds by index, so this order must stay metal, crystal, HH.
    addHold("metal", Assets::METAL());
    addHold("crystal", Assets::CRYSTAL());
    addHold("hh", Assets::HH());
    Button::createButtonOnStage(panel->child("doBtn"))->addActionListener({panel, [panel] {
                                                                               panel->setVisible(false);
                                                                           }});
    panel->setVisible(false);
}

void CargoPanel::addHold(std::string_view name, const Assets* stock)
{
    const auto input = IntAmountInput::createIntAmountInputOnStage(m_panel->child(concat(name, "Input")));
    // The changed input is left out because its own limit depends only on the other two.
    input->addStateChangedListener({this, [this, stock] { limitAllBut(stock); }});
    m_holds.push_back({stock, input, m_panel->text(concat(name, "Txt"))});
}

void CargoPanel::reset(double capacity)
{
    m_capacity = capacity;
    m_panel->text("totalTxt")->setNumber(capacity);
    for (const Hold& hold : m_holds) {
        // Keeps each zero from setting off a round of limits while later inputs still hold their
        // old amounts.
        const Silence quiet(hold.input);
        hold.input->setValue(0);
    }
    // Null names no stock, so every hold gets a new limit.
    limitAllBut(nullptr);
}

void CargoPanel::loadInto(BattleTransaction& mission) const
{
    mission.setMetal(m_holds[0].input->getValue());
    mission.setCrystal(m_holds[1].input->getValue());
    mission.setHH(m_holds[2].input->getValue());
}

void CargoPanel::limitAllBut(const Assets* changed) const
{
    for (const Hold& hold : m_holds) {
        if (hold.stock != changed)
            limit(hold);
    }
}

void CargoPanel::limit(const Hold& hold) const
{
    double room = m_capacity;
    for (const Hold& other : m_holds) {
        // Holds are told apart by address, so the argument must be an element of `m_holds` and not
        // a copy.
        if (&other != &hold)
            room -= other.input->getValue();
    }
    const Silence quiet(hold.input);
    // With a capacity of 1000 and 300 and 200 in the other holds, 500 is free; a stock of 400
    // lowers the limit to 400. It never falls below 0, even when the others exceed the capacity.
    hold.input->setMaximum(std::max(0.0, std::min(room, zeroIfNaN(hold.stock->getStoreAmount()))));
    hold.limitTxt->setNumber(hold.input->getMaximum());
}

} // namespace quarn
