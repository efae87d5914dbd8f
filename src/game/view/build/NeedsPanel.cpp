/*
 * Shows what a facility still needs, using one of two clips that are never visible together.
 * `show` clears the panel, then lists costs if the requirements of the given types are met and
 * requirement lines otherwise. Visibility doubles as state, since `isUnlocked` asks whether the
 * costs clip is showing. `costsOf` feeds both the cost lines and `affordableAmount`, so both judge
 * by the same stock.
 */
#include "game/view/build/NeedsPanel.h"

#include "game/lang/LocaleManager.h"
#include "game/model/core/Assets.h"
#include "game/tools/AssertLink.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

#include <array>

namespace quarn {

namespace {

constexpr std::size_t Slots = 3;

struct Cost {
    std::string_view field;
    double need;
    double stock;
};

std::array<Cost, 3> costsOf(const Facility& facility)
{
    return {{{"metalTxt", facility.getNeedMetal(), Assets::METAL()->getStoreAmount()},
             {"crystalTxt", facility.getNeedCrystal(), Assets::CRYSTAL()->getStoreAmount()},
             {"hhTxt", facility.getNeedHH(), Assets::HH()->getStoreAmount()}}};
}

// Words one requirement by its type: a fixed sentence for a moon, the expected amount with the
// electricity text appended, or else the related object's name with the expected level.
std::string describe(const AssertResult& result)
{
    const std::string expected = result.getExpectValue().text();
    if (result.getAssertTypeID() == AssertType::HASMOON)
        return LocaleManager::getString("Build.ASSERT.MOON");
    if (result.getAssertTypeID() == AssertType::ELECTRICITY)
        return expected + LocaleManager::getString("Assets.ELECTRICITY");
    return LocaleManager::getString("Build.ASSERT.LEVEL", nameOf(result.getRelatedObject()), expected);
}

} // namespace

NeedsPanel::NeedsPanel(const MovieClip& clip, std::uint32_t normalColor)
    : m_requirements(clip.clip("requirements"))
    , m_costs(clip.clip("costs"))
    , m_normalColor(normalColor)
{
    clear();
}

void NeedsPanel::show(const Facility& facility, AssertTypes types)
{
    clear();
    // A facility that is not met and has no result list leaves the panel blank.
    if (facility.isMet(types))
        showCosts(facility);
    else if (const AssertResultList* results = facility.getResult())
        showRequirements(results->getResult(types));
}

void NeedsPanel::clear()
{
    // `showCosts` only ever sets this flag, so it has to be reset here before each showing.
    m_isShort = false;
    m_costs->setVisible(false);
    m_requirements->setVisible(false);
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        // The lines are reused, so a link from the previous facility must come off before
        // `showRequirements` adds the next.
        AssertLink::removeAssertLink(m_requirements->text(concat("a", slot)));
        for (std::string_view part : {"a", "is", "if"})
            m_requirements->child(concat(part, slot))->setVisible(false);
    }
}

void NeedsPanel::showRequirements(const std::vector<Ref<AssertResult>>& results)
{
    m_requirements->setVisible(true);
    // The clip has three lines, so a fourth result is not listed.
    for (std::size_t slot = 0; slot < std::min(Slots, results.size()); ++slot) {
        AssertResult* result = results[slot];
        m_requirements->child(concat(result->isSuccess() ? "is" : "if", slot))->setVisible(true);
        TextField* line = m_requirements->text(concat("a", slot));
        line->setVisible(true);
        line->setTextColor(colorFor(result->isSuccess()));
        line->setText(describe(*result));
        AssertLink::addAssertLink(line, result);
    }
}

void NeedsPanel::showCosts(const Facility& facility)
{
    m_costs->setVisible(true);
    for (const Cost& cost : costsOf(facility)) {
        // A stock that exactly equals the need is enough: 500 of 500 shows in the normal colour.
        const bool isShort = cost.need > cost.stock;
        m_costs->text(cost.field)->setNumber(cost.need);
        m_costs->text(cost.field)->setTextColor(colorFor(!isShort));
        m_isShort |= isShort;
    }
}

int affordableAmount(const Facility& facility)
{
    // The scarcest resource decides. With needs of 300 and 100 and stocks of 1000 and 500, the
    // ratios are 3.33 and 5, so three units are affordable. A resource that costs nothing is
    // skipped, which also avoids a division by zero.
    double amount = Infinity;
    for (const Cost& cost : costsOf(facility)) {
        if (cost.need > 0)
            amount = std::min(amount, cost.stock / cost.need);
    }
    return toInt(amount);
}

} // namespace quarn
