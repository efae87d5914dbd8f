/*
 * Paints what the refit and strengthen pages have in common: the unit, its current figures and the
 * parts needed. paint empties the fields for the offer and then hands over to the subclass's
 * paintOffer, so a subclass fills in only what it offers. It runs again after each load of the
 * parts.
 */
#include "game/view/upgrade/UnitPage.h"

#include "game/model/StarProxy.h"
#include "game/view/common/Marks.h"

#include <algorithm>

namespace quarn {

// Each row ties a getter to its fields for the current value, the next value and the gain, so the
// pages can loop over the figures.
const std::array<UnitPage::Figure, 5> UnitPage::Figures{
    {{&ArmyLevel::getAttack, "attackTxt", "nextAttackTxt", "attackAddTxt"},
     {&ArmyLevel::getHP, "hpTxt", "nextHpTxt", "hpAddTxt"},
     {&ArmyLevel::getShield, "shieldTxt", "nextShieldTxt", "shieldAddTxt"},
     {&ArmyLevel::getSpeed, "speedTxt", "nextSpeedTxt", "speedAddTxt"},
     {&ArmyLevel::getLoadAmount, "loadAmountTxt", "nextLoadAmountTxt", "loadAmountAddTxt"}}};

UnitPage::UnitPage(MovieClip* mc, int needCells, std::initializer_list<Interest> interests)
    : ClipMediator(mc, interests)
    , m_icon(LoadIcon::createLoadIconOnStage(mc->child("icon"), false))
{
    listen({{StarProxy::GETPARTSCOMPLETED, &UnitPage::paint}});
    for (int index = 0; index < needCells; ++index)
        m_needs.emplace_back(mc->clip(concat('p', index)));
    mc->child("end")->setVisible(false);
}

void UnitPage::showNeeds(const std::vector<Ref<ArmyParts>>& needs)
{
    // Looping over the cells, not the needs, hides the surplus: two needs on a page of four cells
    // leave the last two hidden.
    for (std::size_t index = 0; index < m_needs.size(); ++index)
        m_needs[index].setParts(index < needs.size() ? needs[index].get() : nullptr);
}

bool UnitPage::checkNeeds() const
{
    // Hidden cells count as met, so a page that shows no needs passes.
    const bool hasAll = std::ranges::all_of(m_needs, &NeedPartsCell::isSuccess);
    if (!hasAll)
        showMessage("Build.NOPARTS");
    return hasAll;
}

void UnitPage::paint()
{
    const ArmyLevel* level = army().getLevel();
    m_icon->clear();
    m_icon->load(Constants::getArmyIconPath(m_army, "78"));
    showUnitLevel(clip().clip("level"), army());
    field("nameTxt")->setText(level->getName());
    for (const Figure& figure : Figures) {
        field(figure.current)->setNumber((level->*figure.of)());
        field(figure.next)->setText("");
        field(figure.gain)->setText("");
    }
    // Drops the needs of the previous unit or target, in case paintOffer shows none.
    showNeeds({});
    paintOffer();
}

} // namespace quarn
