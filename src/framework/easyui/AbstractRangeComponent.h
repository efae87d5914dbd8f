#pragma once

#include "framework/easyui/Component.h"
#include "framework/easyui/IRangeModel.h"

namespace quarn {

/// A widget over a range model. It announces each change of the model as its own `StateEvent`, then paints at once.
class AbstractRangeComponent : public StateSource<Component> {
public:
    explicit AbstractRangeComponent(IRangeModel* model = nullptr) { setModel(model); }

    void setModel(IRangeModel* model);
    IRangeModel* getModel() const { return m_model; }

    /// These need a model; see `IRangeModel`.
    void setMinimum(double minimum, bool programmatic = true) { m_model->setMinimum(minimum, programmatic); }
    double getMinimum() const { return m_model->getMinimum(); }
    void setValue(double value, bool programmatic = true) { m_model->setValue(value, programmatic); }
    double getValue() const { return m_model->getValue(); }
    virtual void setExtent(double extent, bool programmatic = true) { m_model->setExtent(extent, programmatic); }
    virtual double getExtent() const { return m_model->getExtent(); }
    void setMaximum(double maximum, bool programmatic = true) { m_model->setMaximum(maximum, programmatic); }
    double getMaximum() const { return m_model->getMaximum(); }
    void setAdjusting(bool adjusting, bool programmatic = true) { m_model->setAdjusting(adjusting, programmatic); }
    bool isAdjusting() const { return m_model->isAdjusting(); }
    virtual void setRange(double minimum, double value, double extent, double maximum, bool adjusting,
                          bool programmatic = true)
    {
        m_model->setRange(minimum, value, extent, maximum, adjusting, programmatic);
    }

    void destroy() override;

protected:
    /// The widget's listeners on its own parts; `destroy` removes them.
    Subscriptions m_input;

private:
    void _onModelChanged(const StateEvent& event);

    Ref<IRangeModel> m_model;
};

} // namespace quarn
