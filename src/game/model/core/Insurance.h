#pragma once

#include "game/model/core/BasicObject.h"

#include <vector>

namespace quarn {

class Player;

/// A plan of insurance against the loss of resources in battle, or a policy of that plan. The six plans are shared; a
/// policy is a copy with the server's id and its own times.
class Insurance : public BasicObject {
public:
    static Insurance* I_0() { return getInsurancebyID(0); }
    static Insurance* I_1() { return getInsurancebyID(1); }
    static Insurance* I_2() { return getInsurancebyID(2); }
    static Insurance* I_3() { return getInsurancebyID(3); }
    static Insurance* I_4() { return getInsurancebyID(4); }
    static Insurance* I_5() { return getInsurancebyID(5); }
    /// The shared plan of that number, or null.
    static Insurance* getInsurancebyID(int typeID);
    static std::vector<Ref<Insurance>> getInsuranceList() { return plans(); }
    /// A held policy; null for an unknown plan.
    static Ref<Insurance> createPolicy(int typeID, int id);

    Insurance(int typeID, std::string name, double maximumInsurance, double money, std::string valieDate);

    void setID(int id) { setRawID(id); }
    /// The plan number.
    int getTypeID() const { return m_typeID; }
    /// The most that a claim pays of each resource. A limit of -1 follows the player's level.
    void setMaximumInsurance(double maximumInsurance) { m_maximumInsurance = maximumInsurance; }
    double getMaximumInsurance(const Player* player) const;
    /// The price in star cores.
    double getMoney() const { return m_money; }
    const std::string& getValidDate() const { return m_valieDate; }

    void setStartTime(std::string startTime) { m_startTime = std::move(startTime); }
    const std::string& getStartTime() const { return m_startTime; }
    /// The server's date of all zeros is kept as the empty text.
    void setEndTime(std::string time);
    const std::string& getEndTime() const { return m_endTime; }
    /// When the policy was claimed; empty if it never was.
    void setUseTime(std::string time);
    const std::string& getUseTime() const { return m_useTime; }

    /// The same plan with an id of its own and no times.
    Ref<Insurance> clone() const;

private:
    static const std::vector<Ref<Insurance>>& plans();

    int m_typeID = 0;
    double m_maximumInsurance = 0;
    double m_money = 0;
    std::string m_valieDate;
    std::string m_startTime;
    std::string m_endTime;
    std::string m_useTime;
};

} // namespace quarn
