/*
 * Moves the widget's listener from the old model to the new one, so that a replaced model no
 * longer repaints it. The swap itself sends no event and paints nothing.
 */
#include "framework/easyui/AbstractRangeComponent.h"

namespace quarn {

void AbstractRangeComponent::setModel(IRangeModel* model)
{
    const Listener listener{this, &AbstractRangeComponent::_onModelChanged};
    if (m_model)
        m_model->removeStateChangedListener(listener);
    m_model = model;
    if (m_model)
        m_model->addStateChangedListener(listener);
}

void AbstractRangeComponent::destroy()
{
    Component::destroy();
    m_input.clear();
}

void AbstractRangeComponent::_onModelChanged(const StateEvent& event)
{
    fireStateChanged(event.isProgrammatic());
    paintImmediately();
}

} // namespace quarn
