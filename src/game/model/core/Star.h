/*
 * Stores one planet slot as a record of independent values that setters fill and getters read. No
 * setter adjusts the value of another, so a caller that changes the owner also has to set the
 * related flags. Ruin amounts are cleared of NaN on entry and summed on demand. The four timers
 * work differently: their setters hand a Countdown, built with its own pair of event names, to
 * setCountdown.
 */
#pragma once

#include "game/model/core/Assets.h"
#include "game/model/core/CountingRecord.h"
#include "game/model/core/Legion.h"
#include "game/model/core/Location.h"
#include "game/model/core/Player.h"
#include "game/model/core/StarType.h"
#include "runtime/core/Numbers.h"

#include <optional>

namespace quarn {

/// A planet, or an empty slot for one.
class Star : public CountingRecord {
public:
    // Each ticker and completed pair belongs to one Countdown below. The four pairs differ so that
    // a listener can tell the timers of one planet apart.
    static constexpr std::string_view ON_PROTECTEDTICKER = "onProtectedTicker";
    static constexpr std::string_view ON_PROTECTEDCOMPLETED = "onProtectedCompleted";
    static constexpr std::string_view ON_COVERSTRONGTICKER = "onCoverStrongTicker";
    static constexpr std::string_view ON_COVERSTRONGCOMPLETED = "onCoverStrongCompleted";
    static constexpr std::string_view ON_COVERWEAKTICKER = "onCoverWeakTicker";
    static constexpr std::string_view ON_COVERWEAKCOMPLETED = "onCoverWeakCompleted";
    static constexpr std::string_view ON_POPULATIONTICKER = "onPopulationTicker";
    static constexpr std::string_view ON_POPULATIONCOMPLETED = "onPopulationCompleted";

    // Valid bands run from 0 to 21.
    static constexpr int HAIDAO_COUNT = 22;
    /// The name of one of the pirate bands; empty for an unknown number.
    static std::string HAIDAO(int band);

    /// A planet's own resources, as the planet overview lists them.
    struct DetailInfo {
        // Each resource is a Ref that starts null, so a DetailInfo being present does not mean
        // that its resources are.
        Ref<Assets> metal;
        Ref<Assets> crystal;
        Ref<Assets> hh;
        Ref<Assets> e;
    };

    using CountingRecord::CountingRecord;

    /// The commander's main planet, which cannot be given up.
    void setMain(bool main) { m_main = main; }
    bool isMain() const { return m_main; }
    // Nothing here ties this flag to setMain or to the player, so callers keep them in step.
    void setMine(bool mine) { m_mine = mine; }
    bool isMine() const { return m_mine; }
    void setEmpty(bool empty) { m_empty = empty; }
    bool isEmpty() const { return m_empty; }
    /// The owner is a friend of the commander.
    void setFriend(bool isFriend) { m_friend = isFriend; }
    bool isFriend() const { return m_friend; }
    void setIsNPC(bool npc) { m_npc = npc; }
    bool isNPC() const { return m_npc; }
    /// There is fleet activity at the planet.
    void setFleetState(bool fleeting) { m_fleeting = fleeting; }
    bool isFleeting() const { return m_fleeting; }
    void setPlayer(Player* player) { m_player = player; }
    Player* getPlayer() const { return m_player; }
    void setLegion(Legion* legion) { m_legion = legion; }
    Legion* getLegion() const { return m_legion; }

    // Parsing is left to Location and the caller gets no result; read the location back to see
    // what was stored.
    void setLocation(std::string_view text) { m_location.setLocation(text); }
    // Hands over the three coordinates, not the Location object as a whole.
    void setLocation(const Location& place) { m_location.setXYZ(place.getX(), place.getY(), place.getZ()); }
    // Returned by value, so changing the result does not move the planet.
    Location getLocation() const { return m_location; }

    // Takes the type object itself, not a number, in spite of the name.
    void setTypeID(StarType* type) { m_type = type; }
    StarType* getType() const { return m_type; }
    void setPicID(int picID) { m_picID = picID; }
    int getPicID() const { return m_picID; }
    /// The number of building fields.
    void setSize(int size) { m_size = size; }
    int getSize() const { return m_size; }
    void setUsedSize(int usedSize) { m_usedSize = usedSize; }
    int getUsedSize() const { return m_usedSize; }
    void setTemperature(double temperature) { m_temperature = temperature; }
    double getTemperature() const { return m_temperature; }
    void setHasMoon(bool hasMoon) { m_hasMoon = hasMoon; }
    bool isHasMoon() const { return m_hasMoon; }
    // An empty optional drops the details stored before, which keeps a planet without details
    // distinct from one whose resources are zero.
    void setDetailInfo(std::optional<DetailInfo> detailInfo) { m_detailInfo = std::move(detailInfo); }
    const std::optional<DetailInfo>& getDetailInfo() const { return m_detailInfo; }

    void setHasRelic(bool hasRelic) { m_hasRelic = hasRelic; }
    /// Whether anything lies in the ruins; the server's flag is not consulted.
    bool isHasRelic() const { return m_relicMetal + m_relicCrystal > 0; }
    // NaN becomes 0 because isHasRelic adds both amounts: 500 + NaN is NaN, and NaN > 0 is false,
    // so one unreadable amount would hide the other.
    void setRelicMetal(double relicMetal) { m_relicMetal = zeroIfNaN(relicMetal); }
    double getRelicMetal() const { return m_relicMetal; }
    // Needs the same guard as the metal, since either amount alone can spoil the sum.
    void setRelicCrystal(double relicCrystal) { m_relicCrystal = zeroIfNaN(relicCrystal); }
    double getRelicCrystal() const { return m_relicCrystal; }

    void setForceLv(std::string forceLv) { m_forceLv = std::move(forceLv); }
    const std::string& getForceLv() const { return m_forceLv; }
    void setOfficerLv(std::string officerLv) { m_officerLv = std::move(officerLv); }
    const std::string& getOfficerLv() const { return m_officerLv; }
    // This time and the two below are kept as the text given, and are empty until set.
    void setLastMoveTime(std::string lastMoveTime) { m_lastMoveTime = std::move(lastMoveTime); }
    const std::string& getLastMoveTime() const { return m_lastMoveTime; }
    void setLastRenameTime(std::string lastRenameTime) { m_lastRenameTime = std::move(lastRenameTime); }
    const std::string& getLastRenameTime() const { return m_lastRenameTime; }
    void setLastExamineTime(std::string lastExamineTime) { m_lastExamineTime = std::move(lastExamineTime); }
    const std::string& getLastExamineTime() const { return m_lastExamineTime; }

    void setPopulation(double population) { m_population = population; }
    double getPopulation() const { return m_population; }
    /// The population points that can still be spent.
    void setRemainPopulation(double remainPopulation) { m_remainPopulation = remainPopulation; }
    double getRemainPopulation() const { return m_remainPopulation; }

    // The timer setters go through setCountdown instead of writing the seconds, so that it
    // receives the event names along with the value.
    void setProtectedTime(double seconds) { setCountdown(m_protectedTime, seconds); }
    double getProtectedTime() const { return m_protectedTime.seconds; }
    void setCoverStrongTime(double seconds) { setCountdown(m_coverStrongTime, seconds); }
    double getCoverStrongTime() const { return m_coverStrongTime.seconds; }
    void setCoverWeakTime(double seconds) { setCountdown(m_coverWeakTime, seconds); }
    double getCoverWeakTime() const { return m_coverWeakTime.seconds; }
    void setPopulationTime(double seconds) { setCountdown(m_populationTime, seconds); }
    double getPopulationTime() const { return m_populationTime.seconds; }

    /// A planet of the same name at the same place.
    bool equals(const BasicObject* target) const override;
    std::string toString() const override;

private:
    // All flags start false, so a new Star does not count as an empty slot until setEmpty says so.
    bool m_main = false;
    bool m_mine = false;
    bool m_empty = false;
    bool m_friend = false;
    bool m_npc = false;
    bool m_fleeting = false;
    Ref<Player> m_player;
    Ref<Legion> m_legion;
    Ref<StarType> m_type;
    int m_picID = 0;
    int m_size = 0;
    int m_usedSize = 0;
    double m_temperature = 0;
    bool m_hasMoon = false;
    std::optional<DetailInfo> m_detailInfo;
    bool m_hasRelic = false;
    double m_relicMetal = 0;
    double m_relicCrystal = 0;
    std::string m_forceLv;
    std::string m_officerLv;
    std::string m_lastMoveTime;
    std::string m_lastRenameTime;
    std::string m_lastExamineTime;
    double m_population = 0;
    double m_remainPopulation = 0;
    // Part of what equals compares, so moving a planet changes which others it matches.
    Location m_location;
    // The ticker name comes first and the completed name second. Both are string views, so the
    // compiler would not notice if they were swapped.
    Countdown m_protectedTime{ON_PROTECTEDTICKER, ON_PROTECTEDCOMPLETED};
    Countdown m_coverStrongTime{ON_COVERSTRONGTICKER, ON_COVERSTRONGCOMPLETED};
    Countdown m_coverWeakTime{ON_COVERWEAKTICKER, ON_COVERWEAKCOMPLETED};
    Countdown m_populationTime{ON_POPULATIONTICKER, ON_POPULATIONCOMPLETED};
};

} // namespace quarn
