#pragma once

#include "game/model/core/BasicObject.h"
#include "game/model/core/Medal.h"
#include "game/model/core/Nebula.h"

#include <vector>

namespace quarn {

/// A guild of players. Its description is the announcement that outsiders see.
class Legion : public BasicObject {
public:
    static constexpr int MAXIMUM_LEVEL = 40;

    /// A legion that is known only by name has no id of the server's.
    Legion(Value id, std::string name, int level = 0)
        : BasicObject(std::move(id), std::move(name))
        , m_level(level)
    {}

    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }
    bool isMaximumLevel() const { return m_level >= MAXIMUM_LEVEL; }
    /// The emblem's path.
    void setPic(std::string pic) { m_pic = std::move(pic); }
    const std::string& getPic() const { return m_pic; }
    void setChairManName(std::string chairManName) { m_chairManName = std::move(chairManName); }
    const std::string& getChairManName() const { return m_chairManName; }
    /// The announcement for members.
    void setParadigm(std::string paradigm) { m_paradigm = std::move(paradigm); }
    const std::string& getParadigm() const { return m_paradigm; }
    void setMembers(double members) { m_members = members; }
    double getMembers() const { return m_members; }
    void setMaxMember(double maxMember) { m_maxMember = maxMember; }
    double getMaxMember() const { return m_maxMember; }
    void setScore(double score) { m_score = score; }
    double getScore() const { return m_score; }
    /// The place in the ranking.
    void setRankScore(int rankScore) { m_rankScore = rankScore; }
    int getRankScore() const { return m_rankScore; }
    /// The bonus as the server gives it: a percent as a number, or a finished text.
    void setAdd(Value add) { m_add = std::move(add); }
    const Value& getAdd() const { return m_add; }
    void setLogs(std::vector<std::string> logs) { m_logs = std::move(logs); }
    const std::vector<std::string>& getLogs() const { return m_logs; }
    /// When the commander applied to join.
    void setApplyTime(std::string applyTime) { m_applyTime = std::move(applyTime); }
    const std::string& getApplyTime() const { return m_applyTime; }
    /// The nebula that the legion holds, or null.
    void setNebula(Nebula* nebula) { m_nebula = nebula; }
    Nebula* getNebula() const { return m_nebula; }

    /// The stocks of vanguard, valour, platinum and king medals.
    void setMedalJ(Medal* medalJ) { m_medalJ = medalJ; }
    Medal* getMedalJ() const { return m_medalJ; }
    void setMedalM(Medal* medalM) { m_medalM = medalM; }
    Medal* getMedalM() const { return m_medalM; }
    void setMedalS(Medal* medalS) { m_medalS = medalS; }
    Medal* getMedalS() const { return m_medalS; }
    void setMedalT(Medal* medalT) { m_medalT = medalT; }
    Medal* getMedalT() const { return m_medalT; }

    /// The limits of members and deputies at the next level, and its bonus without a percent sign.
    void setNextMember(double nextMember) { m_nextMember = nextMember; }
    double getNextMember() const { return m_nextMember; }
    void setNextSubMember(double nextSubMember) { m_nextSubMember = nextSubMember; }
    double getNextSubMember() const { return m_nextSubMember; }
    void setNextAdd(Value nextAdd) { m_nextAdd = std::move(nextAdd); }
    const Value& getNextAdd() const { return m_nextAdd; }

    /// A legion of the same name.
    bool equals(const BasicObject* target) const override
    {
        return as<const Legion>(target) && target->getName() == getName();
    }

private:
    int m_level = 0;
    std::string m_pic;
    std::string m_chairManName;
    std::string m_paradigm;
    double m_members = 0;
    double m_maxMember = 0;
    double m_score = 0;
    int m_rankScore = 0;
    Value m_add = 0;
    std::vector<std::string> m_logs;
    std::string m_applyTime;
    Ref<Nebula> m_nebula;
    Ref<Medal> m_medalJ;
    Ref<Medal> m_medalM;
    Ref<Medal> m_medalS;
    Ref<Medal> m_medalT;
    double m_nextMember = 0;
    double m_nextSubMember = 0;
    Value m_nextAdd = 0;
};

} // namespace quarn
