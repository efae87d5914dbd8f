#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// One resource with its stock, limit and production. The four shared constants are the resources of the current
/// planet: they are written in place and never replaced.
class Assets : public BasicObject {
public:
    static Assets* METAL() { return getAssetsByID(0); }
    static Assets* CRYSTAL() { return getAssetsByID(1); }
    static Assets* HH() { return getAssetsByID(2); }
    /// Its stock is the electricity left over, its limit the planet's total.
    static Assets* ELECTRICITY() { return getAssetsByID(3); }
    /// The shared constant of that id, or null.
    static Assets* getAssetsByID(int id);

    using BasicObject::BasicObject;

    /// Per hour.
    void setProduction(double production) { m_production = production; }
    double getProduction() const { return m_production; }
    void setProductionLimit(double productionLimit) { m_productionLimit = productionLimit; }
    double getProductionLimit() const { return m_productionLimit; }
    void setStoreAmount(double storeAmount) { m_storeAmount = storeAmount; }
    double getStoreAmount() const { return m_storeAmount; }
    void setStoreAmountLimit(double storeAmountLimit) { m_storeAmountLimit = storeAmountLimit; }
    double getStoreAmountLimit() const { return m_storeAmountLimit; }
    /// What insurance claims hold ready to be moved onto the planet.
    void setAddAmount(double addAmount) { m_addAmount = addAmount; }
    double getAddAmount() const { return m_addAmount; }

    Ref<Assets> clone() const;

private:
    double m_production = 0;
    double m_productionLimit = 0;
    double m_storeAmount = 0;
    double m_storeAmountLimit = 0;
    double m_addAmount = 0;
};

} // namespace quarn
