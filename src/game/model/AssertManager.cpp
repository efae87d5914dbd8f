/*
 * Works out which requirements each building, tech, ship type and defence type meets. doStarAssert
 * walks the four catalogues and hands each requirement to doAssert, which picks the evaluator with
 * the same type id. The evaluator's doAnalyze then names the record to look at, the getter to read
 * and the comparison to make. The state is read through the proxies of Model, so these have to be
 * loaded first.
 */
#include "game/model/AssertManager.h"

#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/model/TechProxy.h"
#include "game/model/core/Assets.h"
#include "game/model/core/assert/AbstractAssert.h"

namespace quarn {

namespace {

/// Base of the requirements that ask for at least so much of something.
class AtLeastAssert : public AbstractAssert {
public:
    using AbstractAssert::AbstractAssert;

protected:
    // Binds the getter to the record, so that the amount can be read later without arguments and
    // compared with the required value. A null record sets no analyst.
    template<class Record, class Getter>
    void require(const AssertInfo& info, Record* record, Getter amount)
    {
        if (record)
            setAnalyst(record, std::bind_front(amount, record), assertLargerOrEquals, info.value);
    }
};

class AssetsAssert : public AtLeastAssert {
    using AtLeastAssert::AtLeastAssert;
    void doAnalyze(const AssertInfo& info) override { require(info, info.assets, &Assets::getStoreAmount); }
};

// Looks at the one electricity record and leaves info.assets unread.
class ElectricityAssert : public AtLeastAssert {
    using AtLeastAssert::AtLeastAssert;
    void doAnalyze(const AssertInfo& info) override { require(info, Assets::ELECTRICITY(), &Assets::getStoreAmount); }
};

// Here info.id is the building and info.value the level: id 3 with value 5 asks for building 3 at
// level 5 or higher.
class BuildingAssert : public AtLeastAssert {
    using AtLeastAssert::AtLeastAssert;
    void doAnalyze(const AssertInfo& info) override
    {
        require(info, Model::buildingProxy()->getBuildingByID(info.id), &Building::getLevel);
    }
};

class TechAssert : public AtLeastAssert {
    using AtLeastAssert::AtLeastAssert;
    void doAnalyze(const AssertInfo& info) override
    {
        require(info, Model::techProxy()->getTechByID(info.id), &Tech::getLevel);
    }
};

// The amount belongs to the player and not to the current planet, and info.id plays no part.
class SuipianAssert : public AtLeastAssert {
    using AtLeastAssert::AtLeastAssert;
    void doAnalyze(const AssertInfo& info) override
    {
        require(info, Model::starProxy()->getPlayer(), &Player::getSuiPian);
    }
};

// Compares with a fixed true, so neither the id nor the value of the requirement counts. Without a
// current planet no analyst is set.
class HasMoonAssert : public AbstractAssert {
    using AbstractAssert::AbstractAssert;
    void doAnalyze(const AssertInfo&) override
    {
        if (Star* star = Model::starProxy()->getStar())
            setAnalyst(star, std::bind_front(&Star::isHasMoon, star), assertEquals, true);
    }
};

} // namespace

void AssertManager::doStarAssert()
{
    // The lambda is generic because the four lists may differ in type; it needs only elements that
    // convert to a Facility pointer.
    const auto evaluate = [](const auto& catalogue) {
        for (Facility* facility : catalogue) {
            // A new list for each facility keeps outcomes of an earlier run from mixing in. A
            // facility without requirements gets an empty list.
            const Ref<AssertResultList> results = make<AssertResultList>();
            for (const AssertInfo& info : facility->getAssertInfo())
                doAssert(info, results);
            facility->setResult(results);
        }
    };
    evaluate(Model::buildingProxy()->getBuildingList());
    evaluate(Model::techProxy()->getTechList());
    evaluate(Model::fleetProxy()->getFleetList());
    evaluate(Model::guardProxy()->getGuardList());
}

void AssertManager::doAssert(const AssertInfo& info, AssertResultList* results)
{
    // The evaluators are made on the first call and reused by later ones, so they must not rely on
    // anything left over from the previous requirement. Their order is free, since they are
    // matched by type id.
    static const Ref<AbstractAssert> evaluators[] = {
        make<AssetsAssert>(AssertType::ASSETS),     make<ElectricityAssert>(AssertType::ELECTRICITY),
        make<BuildingAssert>(AssertType::BUILDING), make<TechAssert>(AssertType::TECH),
        make<SuipianAssert>(AssertType::SUIPIAN),   make<HasMoonAssert>(AssertType::HASMOON),
    };
    for (AbstractAssert* evaluator : evaluators) {
        // A requirement whose type has no evaluator here is passed over and adds nothing to the
        // results.
        if (evaluator->getTypeID() == info.type)
            evaluator->doAssert(info, results);
    }
}

} // namespace quarn
