/*
 * Turns an answer held in an Any into one line of text that a test can compare. describe() settles
 * the simple kinds itself and gives the rest to describeAsOneOf(), which tries a fixed list of
 * record types; describeAs() handles one such type, alone, in a list or in a page, through its
 * overload of fields(). Large records go through Changes and print only what differs from a new
 * record, while small ones print their fields in a fixed order. A new record type needs both an
 * overload of fields() and a place in the list in describe().
 */
#include "Describe.h"

#include "ProxyFixture.h"
#include "game/model/core/Assets.h"
#include "game/model/core/Rank.h"
#include "game/model/core/report/DetectReport.h"
#include "game/model/core/report/InfoReport.h"
#include "game/model/core/report/NebulaReport.h"

namespace quarn::test {

namespace {

// Keeps a record that is absent apart from one whose id is 0.
std::optional<int> id(const BasicObject* record)
{
    return record ? std::optional(record->getID()) : std::nullopt;
}

/// A record with many fields, of which each answer sets a few: " name=value" for those that differ from a new record's.
template<class T>
class Changes {
public:
    // Holds the record by reference, so it must not outlive it; the fresh one is kept alive by its
    // Ref.
    Changes(const T& record, Ref<T> fresh)
        : m_record(record)
        , m_fresh(std::move(fresh))
    {}

    template<class Getter>
    Changes& operator()(std::string_view name, Getter get)
    {
        // The comparison is between printed texts, so two values that print alike count as equal
        // and are left out. The getter also runs on the fresh record and has to cope with fields
        // that were never set.
        if (const std::string value = line(std::invoke(get, m_record)); value != line(std::invoke(get, *m_fresh)))
            text += concat(' ', name, '=', value);
        return *this;
    }

    template<class Getter>
    Changes& byID(std::string_view name, Getter get)
    {
        // Compares and prints the id in place of the whole record. If both records lack it,
        // nothing is added; if only the fresh one does, an id of 3 under the name "seen" gives "
        // seen=3".
        return (*this)(name, [get](const T& record) { return id(std::invoke(get, record)); });
    }

    // Grows in the order of the calls, so reordering the getters changes the expected texts.
    std::string text;

private:
    const T& m_record;
    Ref<T> m_fresh;
};

std::string fields(const Player& player)
{
    // Recognised by address and not by name: another Player object with the commander's name is
    // still printed in full.
    if (&player == ProxyUtils::getPlayer())
        return "commander";
    Changes changes(player, make<Player>());
    changes("pic", &Player::getPic).byID("seen", &Player::getTimeState);
    // A player may have no rank, and the getter runs on the fresh one too, so null is turned into
    // the empty text before the level is read.
    changes("rank", [](const Player& p) { return p.getRank() ? line(p.getRank()->getLevel()) : ""; });
    changes("at", &Player::getLocation)("score", &Player::getScore)("place", &Player::getRankScore);
    changes("friendship", &Player::getFriendRatio)("note", &Player::getDescription)("legion", &Player::getLegion);
    changes.byID("duty", &Player::getLegionDuty)("legionScore", &Player::getLegionScore);
    // The last two getters run inside the return, and text then holds the whole chain, including
    // what the lines above have added.
    return player.getName() + changes("applied", &Player::getApplyTime)("band", &Player::getPlayerLevel).text;
}

std::string fields(const Star& star)
{
    Changes changes(star, make<Star>());
    changes("name", &Star::getName)("empty", &Star::isEmpty)("main", &Star::isMain)("mine", &Star::isMine);
    changes("friend", &Star::isFriend)("npc", &Star::isNPC)("owner", &Star::getPlayer)("legion", &Star::getLegion);
    changes("pic", &Star::getPicID).byID("type", &Star::getType)("moon", &Star::isHasMoon);
    changes("metal", &Star::getRelicMetal)("crystal", &Star::getRelicCrystal)("size", &Star::getSize);
    changes("used", &Star::getUsedSize)("temp", &Star::getTemperature)("fleet", &Star::isFleeting);
    // The location stands first and is printed even when it equals that of a new star, so each
    // star in a list can be told apart.
    return star.getLocation().format() + changes("detail", &Star::getDetailInfo).text;
}

std::string fields(const Legion& legion)
{
    Changes changes(legion, make<Legion>(Value(), ""));
    changes("level", &Legion::getLevel)("members", &Legion::getMembers)("max", &Legion::getMaxMember);
    changes("add", &Legion::getAdd)("place", &Legion::getRankScore)("pic", &Legion::getPic);
    changes("head", &Legion::getChairManName)("public", &Legion::getDescription)("internal", &Legion::getParadigm);
    changes("score", &Legion::getScore)("applied", &Legion::getApplyTime)("log", &Legion::getLogs);
    changes("J", &Legion::getMedalJ)("M", &Legion::getMedalM)("S", &Legion::getMedalS)("T", &Legion::getMedalT);
    changes("nebula", &Legion::getNebula)("nextMax", &Legion::getNextMember)("nextDeputies", &Legion::getNextSubMember);
    return legion.getName() + changes("nextAdd", &Legion::getNextAdd).text;
}

std::string fields(const BattleTransaction& m)
{
    // The type is spelled out because the two arguments disagree: the record is a
    // BattleTransaction, the fresh one an Attack. The Attack serves as the blank for every kind of
    // mission.
    Changes<BattleTransaction> changes(m, make<Attack>());
    changes("id", &BattleTransaction::getEventID)("start", &BattleTransaction::getStartTime);
    changes("end", &BattleTransaction::getEndTime)("stay", &BattleTransaction::getStayTime);
    changes("left", &BattleTransaction::getToSec)("state", &BattleTransaction::getStateID);
    changes("status", &BattleTransaction::getStateName)("by", &BattleTransaction::getUserName);
    changes("at", &BattleTransaction::getEndUser)("planet", &BattleTransaction::getEndName);
    changes("metal", &BattleTransaction::getMetal)("crystal", &BattleTransaction::getCrystal);
    changes("hh", &BattleTransaction::getHH)("rand", &BattleTransaction::getRandID)("mine", &BattleTransaction::isMine);
    changes("enemy", &BattleTransaction::isEnemy)("friend", &BattleTransaction::isFriend);
    changes("units", [](const BattleTransaction& mission) { return mission.getArmyList(); });
    // Type, start and end are printed in any case, ahead of the changes; the two checks below add
    // what only their own kind of mission has.
    std::string text = line(m.getTypeID(), m.getStartLoc(), m.getEndLoc()) + changes.text;
    if (const auto* attack = as<const NebulaAttack>(&m))
        text += ' ' + line(id(attack->getPosition()), id(attack->getBattleType()));
    if (const auto* scan = as<const Sense>(&m))
        text += ' ' + line(scan->getPercent(), scan->getCount());
    return text;
}

std::string fields(const Report& r)
{
    // These fields are common to all reports and become the first part of the longer lines below.
    // The first kind that matches returns, so a class derived from another in this chain has to be
    // tested before it.
    std::string text = line(r.getID(), r.getName(), r.getTypeID(), r.getTime(), r.getFromLoc(), r.getFromUser(),
                            r.getToLoc(), r.getToUser(), r.isRead(), r.isShared(), r.getDescription());
    if (const auto* info = as<const InfoReport>(&r))
        return line(text, "info", info->getContent());
    if (const auto* round = as<const NebulaReport>(&r))
        return line(text, "nebula", round->getRound(), round->getResult(), round->getAttack(), round->getGuard());
    if (const auto* b = as<const BattleReport>(&r)) {
        return line(text, "battle", b->getRound(), b->getResult(), b->isGuardWin(), b->getWinMetal(),
                    b->getWinCrystal(), b->getWinHH(), b->getMoonPercent(), b->getMoon(), b->getRelic(), b->getPeople(),
                    b->isDeleteStar(), b->isDeleteMoon(), b->getPlayerBeginStr(), b->getPlayerEndStr(), b->getAttack(),
                    b->getGuard());
    }
    if (const auto* d = as<const DetectReport>(&r)) {
        return line(text, "probe", d->getMetal(), d->getCrystal(), d->getHH(), d->getPeople(), d->getElectricity(),
                    d->getSendFleet(), d->getLostAmount(), d->getBuildingList(), d->getTechList(), d->getFleetList(),
                    d->getGuardList());
    }
    // A report of no special kind ends here, with no word after its common fields.
    return text;
}

/// Thirty achievements as a row of "y" for the earned ones and "." for the rest.
std::string earned(const std::vector<Ref<Task>>& achievements)
{
    std::string marks;
    // A state other than 400 or 200 shows as "?", so states 400, 200 and 300 give "y.?" and an
    // unexpected one stands out at its place in the row.
    for (const Task* task : achievements)
        marks += task->getStateID() == 400 ? 'y' : task->getStateID() == 200 ? '.' : '?';
    return marks;
}

std::string fields(const Army& a)
{
    // The letter keeps the two kinds apart where their ids are equal: id 3 prints as "f3" with a
    // type id other than 0 and as "g3" with 0. The army must have a level, as it is read without a
    // check.
    return line(concat(a.getTypeID() ? 'f' : 'g', a.getID()), a.getAmount(), a.getLevel()->getLevel(),
                id(a.getNation()), a.getAttackAdd(), a.getHPAdd());
}
std::string fields(const SimpleArmy& a)
{
    return line(a.getAmount(), a.getArmy());
}
std::string fields(const LeveledFacility& f)
{
    return line(f.getID(), f.getLevel());
}
std::string fields(const LevelInfo& i)
{
    // Values are printed here without names, as in the other short records, so each is known only
    // by its place. A field added in the middle shifts the rest in every expected text.
    return line(i.level, i.metal, i.crystal, i.hh, i.suipian, i.time, i.other);
}
std::string fields(const ArmyInfo& i)
{
    return line(i.capa, i.consume, i.metal, i.crystal, i.hh, i.hp, i.shield, i.speed, i.time, i.attack);
}
std::string fields(const Assets& a)
{
    return line(a.getID(), a.getStoreAmount(), a.getProduction(), a.getStoreAmountLimit());
}
std::string fields(const Star::DetailInfo& d)
{
    return line(d.metal, d.crystal, d.hh, d.e);
}
std::string fields(const ArmyParts& p)
{
    return line(p.getID(), p.getAmount());
}
std::string fields(const BagCell& c)
{
    return line(c.bagID, c.cellTypeID, c.parts);
}
std::string fields(const Trade& t)
{
    return line(t.getRawID(), t.getName(), t.getAmount(), t.getSinglePrice(), t.getTotalPrice());
}
std::string fields(const Insurance& i)
{
    return line(i.getID(), i.getTypeID(), i.getStartTime(), i.getEndTime(), i.getUseTime());
}
std::string fields(const Medal& m)
{
    return line(m.getID(), m.getAmount(), m.getNextNeedAmount());
}
std::string fields(const Task& t)
{
    return line(t.getID(), t.getTypeID(), t.getStateID());
}
std::string fields(const Chat& c)
{
    // Only the id of the channel type is printed, and a chat without a type is still described.
    return line(id(c.getType()), c.getFromPlayer(), c.getToPlayer(), c.getContent());
}
std::string fields(const News& n)
{
    return line(n.getPlayer(), n.getTime(), n.getContent());
}
std::string fields(const Mail& m)
{
    return line(m.getID(), m.getTypeID(), m.getName(), m.getTime(), m.getFromUser(), m.getFromLoc(), m.getToUser(),
                m.getToLoc(), m.getContent(), m.isRead());
}
std::string fields(const RankScore& r)
{
    return line(r.getRankScore(), r.getPlayerName(), r.getPlayerIco(), r.getLegionName(), r.getScore(),
                earned(r.getAchievement()));
}
std::string fields(const Nebula& n)
{
    // Nation, state and assets appear as ids. A legion name that is absent prints the same as an
    // empty one.
    return line(n.getName(), n.getLocation(), id(n.getNation()), id(n.getState()), id(n.getAssets()), n.getSwAdd(),
                n.getShengwang(), n.getMineAdd(), n.getOccupyState(), n.getBattleLegionNameA().value_or(""),
                n.getBattleLegionNameB().value_or(""));
}
std::string fields(const NebulaFighter& f)
{
    return line(f.player, f.winNum, f.stateID, id(f.type), id(f.pos));
}
std::string fields(const NebulaBattleInfo& b)
{
    return line(b.getID(), b.getNebula(), b.getRound(), b.getStateID(), b.getWinner(), b.getLegionAName(),
                b.getLegionA(), b.getLegionBName(), b.getLegionB(), b.getReport());
}
std::string fields(const ReportArmy& a)
{
    return line(a.army, a.end, a.lost);
}
std::string fields(const ReportSide& s)
{
    return line(s.player, s.win, s.techData, s.armyData);
}
std::string fields(const ServerEntry& s)
{
    return line(s.id, s.name, s.url, s.isRecommend, s.isSelected);
}
std::string fields(const AccountLogin& a)
{
    return line(a.userid, a.loginName);
}
std::string fields(const StoredAccount& a)
{
    return line(a.loginName, a.times);
}
std::string fields(const GiftPack& p)
{
    return line(p.id, p.status, p.name, p.icon);
}
std::string fields(const SpaceMap& m)
{
    return line(m.deposite, m.list);
}
std::string fields(const VipInfo& v)
{
    return line(v.level, v.pay, v.time);
}
std::string fields(const TradeInfo& t)
{
    return line(t.average, t.data);
}
std::string fields(const ShengWangValue& v)
{
    return line(v.add1, v.add2, v.ratio);
}
std::string fields(const NebulaBid& b)
{
    return line(b.high, b.has, b.own);
}
std::string fields(const SenseResult& r)
{
    return line(r.t, r.list);
}
std::string fields(const BattleLoss& l)
{
    return line(l.metal, l.crystal, l.hh);
}
std::string fields(const LegionStanding& s)
{
    return line(s.type, s.legion);
}
std::string fields(const LegionUpgradeInfo& u)
{
    return line(u.legion, u.medal);
}
std::string fields(const DailyTasks& d)
{
    // Gives just the number of tasks, so a change within one of them does not show in this text.
    return line(d.progress, d.canReward, d.list.size());
}
std::string fields(const Achievements& a)
{
    return line(a.typeID, earned(a.data));
}

/// Describes a `T`, a list of them or a page of them; the empty text for anything else.
template<class T>
std::string describeAs(const Any& value)
{
    // T selects the overload at compile time, so a derived record is printed with the fields of
    // the listed type unless that overload looks deeper itself, as those for missions and reports
    // do. The overloads must stand above this template: types such as Task live in the outer
    // namespace, and lookup by argument would not search this one.
    if (const T* record = value.as<T>())
        return '(' + fields(*record) + ')';
    // Types derived from Object are held through Ref, in lists and in pages; the other types are
    // held by value, and no page of them is looked for.
    if constexpr (std::derived_from<T, Object>) {
        if (const auto* page = value.as<PagedResult<T>>())
            return line(page->totalPage, "pages", page->data);
        if (const auto* list = value.as<std::vector<Ref<T>>>())
            return line(*list);
    } else if (const auto* list = value.as<std::vector<T>>()) {
        return line(*list);
    }
    return {};
}

template<class... Types>
std::string describeAsOneOf(const Any& value)
{
    // Types that do not match add the empty text, so the sum is the text of the one that does. A
    // value that matched two listed types would have both texts, one after the other.
    return (describeAs<Types>(value) + ...);
}

} // namespace

std::string describe(const Any& value)
{
    // No value gives "-" and an empty string "_", which keeps both apart from the empty text that
    // comes back for a type not in the list.
    if (!value.hasValue())
        return "-";
    if (const bool* flag = value.as<bool>())
        return *flag ? "y" : "n";
    if (const Value* dynamic = value.as<Value>())
        return dynamic->toJson();
    // These three kinds share toString(), and the check for emptiness matters for the string.
    if (value.as<std::string>() || value.as<double>() || value.as<Location>())
        return value.toString().empty() ? "_" : value.toString();
    return describeAsOneOf<Player, Star, Legion, BattleTransaction, Report, Army, SimpleArmy, LeveledFacility,
                           LevelInfo, ArmyInfo, Assets, Star::DetailInfo, ArmyParts, BagCell, Trade, Insurance, Medal,
                           Task, Chat, News, Mail, RankScore, Nebula, NebulaFighter, NebulaBattleInfo, ReportArmy,
                           ReportSide, ServerEntry, AccountLogin, StoredAccount, GiftPack, SpaceMap, VipInfo, TradeInfo,
                           ShengWangValue, NebulaBid, SenseResult, BattleLoss, LegionStanding, LegionUpgradeInfo,
                           DailyTasks, Achievements>(value);
}

} // namespace quarn::test
