/*
 * Stores the data before drawing, so that `getData` already returns the new value inside
 * `doRender`.
 */
#include "framework/easyui/AbstractScrollPanelRender.h"

namespace quarn {

void AbstractScrollPanelRender::setData(const Any& data)
{
    m_data = data;
    doRender(m_data);
    dispatchEvent(Event(RESIZE));
}

} // namespace quarn
