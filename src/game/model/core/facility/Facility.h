#pragma once

#include "game/model/core/assert/AssertResultList.h"
#include "game/model/core/assert/AssertType.h"
#include "gamedata/Facilities.h"

#include <vector>

namespace quarn {

/// Base of everything that a planet can build. Each catalogue keeps one master of each type, which the proxies fill
/// from the server; a copy made by id has neither the master's state nor its catalogue requirements.
class Facility : public BasicObject {
public:
    Facility(int id, std::string name, std::string_view ename);

    /// The English key, such as "Building_Metal".
    const std::string& getEName() const { return m_ename; }

    /// The cost of the next level, or of one unit.
    void setNeedMetal(double amount) { m_assertInfoList[MetalSlot].value = amount; }
    double getNeedMetal() const { return m_assertInfoList[MetalSlot].value; }
    void setNeedCrystal(double amount) { m_assertInfoList[CrystalSlot].value = amount; }
    double getNeedCrystal() const { return m_assertInfoList[CrystalSlot].value; }
    void setNeedHH(double amount) { m_assertInfoList[HHSlot].value = amount; }
    double getNeedHH() const { return m_assertInfoList[HHSlot].value; }

    /// The server offers no further level: it says so by costs of 0.
    virtual bool isMaximum() const { return getNeedMetal() == 0 && getNeedCrystal() == 0 && getNeedHH() == 0; }

    void addAssertInfo(const AssertInfo& info) { m_assertInfoList.push_back(info); }
    /// The requirements, beginning with the three costs.
    std::vector<AssertInfo> getAssertInfo() const { return m_assertInfoList; }

    /// The outcomes of the last evaluation; null before the first.
    void setResult(AssertResultList* result) { m_result = result; }
    AssertResultList* getResult() const { return m_result; }
    /// As `isSuccess` and `isSuccessExcept` of the outcomes, but a facility that was never evaluated meets nothing.
    bool isMet(AssertTypes types = {}) const { return m_result && m_result->isSuccess(types); }
    bool isMetExcept(AssertTypes types) const { return m_result && m_result->isSuccessExcept(types); }

protected:
    enum Slot { MetalSlot, CrystalSlot, HHSlot, SuipianSlot };

    /// One master for each row of a catalogue; `create` makes the bare type.
    template<class Create>
    static auto makeMasters(std::span<const gamedata::FacilityRow> rows, Create create)
    {
        std::vector<decltype(create(rows.front()))> masters;
        for (const gamedata::FacilityRow& row : rows) {
            masters.push_back(create(row));
            static_cast<Facility&>(*masters.back()).adoptRow(row);
        }
        return masters;
    }

    /// Takes on what only a master has.
    virtual void adoptRow(const gamedata::FacilityRow& row);

    std::vector<AssertInfo> m_assertInfoList;

private:
    std::string m_ename;
    Ref<AssertResultList> m_result;
};

} // namespace quarn
