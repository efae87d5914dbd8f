/*
 * Describes a reward in words and hands it out. `text` and `grant` each go through the fields on
 * their own, so a new field must be added to both.
 */
#include "sandbox/rules/Reward.h"

#include "sandbox/rules/Bag.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Names.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

std::string Reward::text() const
{
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view name, Count count) {
        // Amounts of zero leave no piece, so an empty reward gives an empty text.
        if (count > 0)
            pieces.push_back(concat(name, ' ', count));
    };
    if (resources.total() > 0)
        pieces.push_back(resources.text());
    add("星核", cores);
    add("礼金", giftMoney);
    add("星辰碎片", shards);
    add("四种勋章各", medals);
    for (const auto& [part, count] : parts)
        add(partName(part), count);
    for (const auto& [ship, count] : ships)
        add(shipName(ship), count);
    return join(pieces, "、");
}

void grant(World& world, Planet& planet, const Reward& reward)
{
    Commander& owner = world.commander(planet.owner);
    // Parts go first because a full bag makes the grant refuse, and stock, ships and purses are
    // then still untouched.
    for (const auto& [part, count] : reward.parts)
        addParts(owner, part, count);
    produce(world, planet).stock += reward.resources;
    addUnits(planet.units, reward.ships);
    owner.cores += reward.cores;
    owner.giftMoney += reward.giftMoney;
    owner.shards += reward.shards;
    for (Count& medals : owner.medals)
        medals += reward.medals;
}

} // namespace quarn::sandbox
