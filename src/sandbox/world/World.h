#pragma once

#include "sandbox/world/Commander.h"
#include "sandbox/world/War.h"

#include <list>

namespace quarn::sandbox {

struct Legion {
    int id = 0;
    std::string name;
    int emblem = 0;
    int level = 0;
    /// The announcements for outsiders and for members.
    std::string description;
    std::string manifesto;
    std::array<Count, 4> medals{};
    /// Rich text, oldest first.
    std::vector<std::string> log;
    QUARN_STORED(id, name, emblem, level, description, manifesto, medals, log)

    std::string emblemPath() const { return concat("assets/legion/", emblem, ".png"); }
};

/// Goods held by the market until somebody pays their price in star cores.
struct Offer {
    /// In place of a part: packs of 1000 shards.
    static constexpr int Shards = 0;

    int id = 0;
    std::string seller;
    int part = 0;
    Count count = 0;
    Count price = 0;
    /// When a player made it; 0 for a neighbour's.
    Time time = 0;
    QUARN_STORED(id, seller, part, count, price, time)
};

struct ChatLine {
    /// The values are the wire's.
    enum class Channel { General, Legion, Private, Loudspeaker };

    int id = 0;
    Channel channel = Channel::General;
    std::string from;
    std::string to;
    int legion = 0;
    std::string content;
    QUARN_STORED(id, channel, from, to, legion, content)
};

/// Everything that the sandbox knows. What rules hold references to is kept in lists, where nothing moves.
struct World {
    Time now = 0;
    Dice dice;
    int lastId = 0;
    /// Account n is at index n - 1.
    std::vector<std::string> accounts;
    std::list<Commander> commanders;
    /// A commander's first planet is the home planet.
    std::list<Planet> planets;
    std::list<Legion> legions;
    std::list<Mission> missions;
    std::vector<Nebula> nebulae;
    std::list<NebulaBattle> battles;
    std::vector<Offer> offers;
    std::vector<ChatLine> chat;
    QUARN_STORED(now, dice, lastId, accounts, commanders, planets, legions, missions, nebulae, battles, offers, chat)

    int newId() { return ++lastId; }

    Commander* findCommander(std::string_view name) { return findBy(commanders, &Commander::name, name); }
    Planet* findPlanet(const Place& place) { return findBy(planets, &Planet::place, place); }
    Legion* findLegion(int id) { return findBy(legions, &Legion::id, id); }

    /// These refuse where there is none.
    Commander& commander(std::string_view name) { return required(findCommander(name), "没有这位指挥官！"); }
    Planet& homeOf(std::string_view name) { return required(findBy(planets, &Planet::owner, name), "没有这颗星球！"); }

    std::vector<Planet*> planetsOf(std::string_view name);
    /// Empty without a legion.
    std::string legionNameOf(const Commander& commander);
};

} // namespace quarn::sandbox
