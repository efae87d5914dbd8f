#pragma once

namespace quarn::sandbox {

/// What a commander can be credited with; the comment names the deed's subject. The numbers are saved, so new deeds go
/// at the end.
enum class Deed {
    OrderedBuilding, ///< the building
    OrderedResearch, ///< the technology
    OrderedShips,    ///< the ship
    OrderedDefences, ///< the defence
    Built,           ///< the building
    Researched,      ///< the technology
    BuiltShips,      ///< the ship
    BuiltDefences,   ///< the defence
    SpedUp,
    Demolished, ///< the building
    Recharged,  ///< counted in yuan
    ChangedPlanet,
    BoughtResources,
    ConvertedResources,
    Refitted,     ///< the `Unit`
    Strengthened, ///< the `Unit`
    Composed,     ///< the part made
    Downgraded,   ///< the part made
    Offered,      ///< the part, 0 for shards
    Traded,       ///< the part, 0 for shards
    Insured,      ///< the plan
    Exchanged,    ///< the good
    Excavated,    ///< the draw
    ClaimedGift,  ///< the pack
    Redeemed,
    SentMission,      ///< the `Mission::Kind`
    CompletedMission, ///< the `Mission::Kind`
    WonBattle,        ///< the `Mission::Kind`
    Swept,
    Bid,
    EarnedReputation, ///< the nation
    BoughtNationPart, ///< the part
    SharedReport,
    Bookmarked,
    JoinedLegion,
    BoughtMedals, ///< the medal
    Donated,      ///< the medal
    MadeFriend,
    Mailed,
    Chatted, ///< the channel
};

} // namespace quarn::sandbox
