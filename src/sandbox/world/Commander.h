#pragma once

#include "runtime/core/Value.h"
#include "sandbox/world/Deed.h"
#include "sandbox/world/Planet.h"

#include <set>

namespace quarn::sandbox {

/// What the workshop has made of one type of unit.
struct Refit {
    int level = 0;
    int nation = 0;
    int attackAdd = 0;
    int hpAdd = 0;
    QUARN_STORED(level, nation, attackAdd, hpAdd)
};

struct BagCell {
    bool isLocked = false;
    int part = 0;
    Count count = 0;
    QUARN_STORED(isLocked, part, count)
};

struct Policy {
    int id = 0;
    int plan = 0;
    Time start = 0;
    Time end = 0;
    Time usedAt = 0;
    QUARN_STORED(id, plan, start, end, usedAt)
};

struct Mail {
    /// The values are the wire's.
    enum class Kind { Personal = 1, Legion, System, FriendRequest };

    int id = 0;
    Kind kind = Kind::Personal;
    std::string from;
    std::string title;
    std::string content;
    Time time = 0;
    bool isRead = false;
    QUARN_STORED(id, kind, from, title, content, time, isRead)
};

struct Report {
    /// The lists that the client asks for.
    enum class Category { Battle, Probe, Notice, Nebula = 4 };

    int id = 0;
    Category category = Category::Battle;
    /// The mission's letter.
    std::string letter;
    std::string title;
    Place from;
    std::string fromUser;
    Place to;
    std::string toUser;
    Time time = 0;
    /// As it goes over the wire, since it never changes; for a nebula war, the battle's id.
    Value detail;
    /// What an insurance may still make good.
    Resources loss;
    bool isRead = false;
    bool isShared = false;
    QUARN_STORED(id, category, letter, title, from, fromUser, to, toUser, time, detail, loss, isRead, isShared)
};

/// A line that friends get to read.
struct News {
    Time time = 0;
    std::string text;
    QUARN_STORED(time, text)
};

/// The values are the wire's.
enum class Duty { Member = 0, Leader = 10, Deputy = 11, Elite = 12 };

struct Membership {
    int legion = 0;
    Duty duty = Duty::Member;
    Count donated = 0;
    std::string note;
    QUARN_STORED(legion, duty, donated, note)
};

struct Application {
    int legion = 0;
    Time time = 0;
    QUARN_STORED(legion, time)
};

/// How often each deed was done, by subject.
using Tally = std::map<Deed, std::map<int, Count>>;

/// The tutorial's current task.
struct Lesson {
    bool isOpen = false;
    int task = 0;
    bool isAccepted = false;
    /// Since the task was offered.
    Tally deeds;
    QUARN_STORED(isOpen, task, isAccepted, deeds)
};

/// What starts afresh every day.
struct Today {
    int day = 0;
    Count raids = 0;
    Count paidRaids = 0;
    double resourcesBought = 0;
    std::set<int> gifts;
    bool hasLoggedIn = false;
    Tally deeds;
    /// How many of the gifts for daily tasks are taken.
    int taskGifts = 0;
    QUARN_STORED(day, raids, paidRaids, resourcesBought, gifts, hasLoggedIn, deeds, taskGifts)
};

/// A player's commander, or one of the neighbours that the sandbox plays.
struct Commander {
    int id = 0;
    /// 0 for a neighbour.
    int account = 0;
    std::string name;
    int portrait = 0;
    Time seenAt = 0;
    Count developmentScore = 0;
    Count battleScore = 0;
    /// 1 poses as a master, 0 as a recruit.
    int disguise = 0;
    Time disguisedUntil = 0;

    Count cores = 0;
    Count giftMoney = 0;
    Count shards = 0;
    /// With the nations 1 and 2.
    std::array<Count, 2> reputation{};
    std::array<Count, 4> medals{};
    std::vector<BagCell> bag;
    std::array<int, TechKinds> techs{};
    std::map<Unit, Refit> refits;

    /// Prices by order number, until they are paid.
    std::map<int, int> orders;
    Count yuanPaid = 0;
    Time vipUntil = 0;
    std::set<int> gifts;
    std::set<std::string> redeemedCodes;
    Time nextShipDealAt = 0;
    std::vector<Policy> policies;
    /// Paid out by insurances and not yet fetched.
    Resources compensation;
    Today today;

    Membership membership;
    Application application;
    /// The friendship figure by name.
    std::map<std::string, int> friends;
    /// Who has asked for this commander's friendship.
    std::set<std::string> suitors;
    std::set<std::string> blocked;
    std::vector<Place> bookmarks;
    /// Missions with a higher id are news to the commander.
    int lastMissionSeen = 0;
    std::vector<Mail> mails;
    std::vector<Report> reports;
    std::vector<News> news;
    Tally deeds;
    Lesson lesson;
    /// Those that have been paid.
    std::set<int> achievements;

    QUARN_STORED(id, account, name, portrait, seenAt, developmentScore, battleScore, disguise, disguisedUntil, cores,
                 giftMoney, shards, reputation, medals, bag, techs, refits, orders, yuanPaid, vipUntil, gifts,
                 redeemedCodes, nextShipDealAt, policies, compensation, today, membership, application, friends,
                 suitors, blocked, bookmarks, lastMissionSeen, mails, reports, news, deeds, lesson, achievements)

    bool isPlayer() const { return account != 0; }
    Count score() const { return developmentScore + battleScore; }
    std::string portraitPath() const { return concat("assets/player/p_", portrait, ".jpg"); }
};

} // namespace quarn::sandbox
