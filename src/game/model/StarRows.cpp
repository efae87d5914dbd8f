/*
 * Turns the server's rows into fresh `Star` objects for the maps, the bookmarks and the detail
 * list. `readPlace` reads what maps and bookmarks share, `readOwner` adds the owner, and `readMap`
 * sorts planets by position for `readSystem` and `readSpaceMap`. Those two treat gaps differently:
 * the first fills them with empty planets, the second leaves them null. The commander's own object
 * is reused as owner, so reading a map can also write to it.
 */
#include "game/model/StarRows.h"

#include "game/model/Answers.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Assets.h"
#include "game/model/core/Legion.h"

namespace quarn {

using namespace answers;

namespace {

constexpr int SystemPositions = 8;
/// Space has no fixed size; this only keeps a wild position from sizing the list.
constexpr int SpacePositions = 1000;

Ref<Star> readPlace(const Value& row)
{
    const Location location(row["position"].text());
    const Ref<Star> star = make<Star>(location.getZ(), row["StarName"].text());
    star->setLocation(location);
    readMoonAndRelic(*star, row);
    if (const std::string legion = row["league_name"].text(); !legion.empty())
        star->setLegion(make<Legion>(Value(), legion));
    return star;
}

void readOwner(Star& star, const Value& row)
{
    const std::string name = row["Username"].text();
    const bool isMine = name == ProxyUtils::getGameID();
    // Ownership is decided by name. The commander's planets share the live `Player`, so the level
    // below is written into it; another owner with two planets gets two separate objects.
    const Ref<Player> owner = isMine ? Ref(ProxyUtils::getPlayer()) : make<Player>(row["userid"], name);
    owner->setPlayerLevel(row["level"].integer());
    star.setPlayer(owner);
    star.setEmpty(false);
    star.setMine(isMine);
    star.setFriend(!isMine && isOne(row["isFriend"]));
}

/// The planets of a map, each at its position less one. `complete` adds what only that map tells.
template<class Complete>
std::vector<Ref<Star>> readMap(const Value& collection, int positions, Complete complete)
{
    std::vector<Ref<Star>> stars;
    for (const Value& row : rows(collection)) {
        const Ref<Star> star = readPlace(row);
        const int position = star->getLocation().getZ();
        // This must come before the list is sized and indexed: position 0 would lead to index -1.
        if (position < 1 || position > positions)
            continue;
        readOwner(*star, row);
        star->setPicID(row["pic"].integer());
        star->setTypeID(make<StarType>(star->getPicID()));
        // Runs after `readOwner` so that it can override it, as `readSpaceMap` does with the
        // friend mark.
        complete(*star, row);
        // The list grows to the highest position and never shrinks: rows at 3 and then 1 give
        // three entries with null at index 1. A second row at the same position replaces the
        // first.
        stars.resize(std::max<std::size_t>(stars.size(), position));
        stars[position - 1] = star;
    }
    return stars;
}

} // namespace

void readMoonAndRelic(Star& star, const Value& row)
{
    star.setHasMoon(isOne(row["HasMoon"]));
    star.setHasRelic(isOne(row["HasRelic"]));
    star.setRelicMetal(row["RelicMetal"].number());
    star.setRelicCrystal(row["RelicCrystal"].number());
}

std::vector<Ref<Star>> readSystem(const Value& answer, int x, int y)
{
    std::vector<Ref<Star>> stars =
        readMap(answer, SystemPositions, [](Star& star, const Value&) { star.setIsNPC(star.getName() == "NPC"); });
    // `readMap` stops at the last occupied position; this pads the list with nulls for the loop to
    // fill.
    stars.resize(SystemPositions);
    for (int position = 0; Ref<Star> & star : stars) {
        // Counted before the `continue`, or every empty planet after an occupied one would get the
        // wrong position.
        ++position;
        if (star)
            continue;
        star = make<Star>();
        star->setEmpty(true);
        star->setLocation(Location(x, y, position));
    }
    return stars;
}

SpaceMap readSpaceMap(const Value& answer)
{
    const auto complete = [](Star& star, const Value& row) {
        star.setSize(row["size"].integer());
        star.setTemperature(row["temp"].number());
        star.setFriend(false);
    };
    return {readMap(answer[0], SpacePositions, complete), isOne(answer["ifDeposite"])};
}

Ref<Star> readBookmark(const Value& row)
{
    const Ref<Star> star = readPlace(row);
    if (row["Username"].text().empty())
        star->setEmpty(true);
    else
        readOwner(*star, row);
    return star;
}

Ref<Star> readStarDetail(const Value& row)
{
    // The stock key also yields the production key: `wood` is the store and `wood_out` the
    // production, while the limit has a key of its own.
    const auto assets = [&](int id, const std::string& stock, const std::string& limit) {
        const Ref<Assets> record = make<Assets>(id, Assets::getAssetsByID(id)->getName());
        record->setStoreAmount(row[stock].number());
        record->setProduction(row[stock + "_out"].number());
        record->setStoreAmountLimit(row[limit].number());
        return record;
    };
    const Ref<Star> star = make<Star>(Value(), row["name"].text());
    star->setLocation(Location(row["position"].text()));
    star->setSize(row["size"].integer());
    star->setUsedSize(row["usedsize"].integer());
    star->setTypeID(make<StarType>(row["pic"].integer()));
    star->setDetailInfo(Star::DetailInfo{.metal = assets(0, "wood", "wood_capa"),
                                         .crystal = assets(1, "iron", "iron_capa"),
                                         .hh = assets(2, "food", "food_capa"),
                                         .e = assets(3, "remained_population", "population")});
    return star;
}

} // namespace quarn
