/*
 * Shows a list cell's state through the frames of an optional background clip named "bg".
 * `initializeCell` must come first, since it supplies the content that the other methods measure
 * or change. Touch, rollover, enabling and selection all end in `showState`, which does nothing
 * when there is no background.
 */
#include "framework/easyui/AbstractListCellRender.h"

#include "framework/easyui/Button.h"
#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/GCManager.h"

namespace quarn {

void AbstractListCellRender::initializeCell(Sprite* content)
{
    m_content = content;
    m_bg = as<MovieClip>(content->getChildByName("bg"));
    if (m_bg) {
        m_bg->gotoAndStop(Button::NORMAL);
        m_bg->setMouseEnabled(false);
        m_bg->setMouseChildren(false);
    }
    GCManager::addMonitor(this);
    GCManager::addMonitorContainer(content);
}

Rect AbstractListCellRender::getCellRect()
{
    // Measured at the first call and then kept, so later changes to the content's position or size
    // do not show here.
    if (!m_contentRect)
        m_contentRect = {m_content->x(), m_content->y(), m_content->width(), m_content->height()};
    return *m_contentRect;
}

void AbstractListCellRender::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showState(enabled ? Button::NORMAL : Button::DISABLE);
}

void AbstractListCellRender::setSelected(bool selected)
{
    m_selected = selected;
    showState(Button::NORMAL);
}

void AbstractListCellRender::destroy()
{
    m_index = -1;
    m_owner = nullptr;
    m_data = {};
    // Clearing `m_bg` also turns later state changes into no-ops.
    DisplayObjectUtils::stopAll(std::exchange(m_bg, nullptr));
}

void AbstractListCellRender::onRollover()
{
    showState(Button::ROLLOVER);
}

void AbstractListCellRender::onRollout()
{
    showState(Button::NORMAL);
}

void AbstractListCellRender::onTouchBegin()
{
    showState(Button::ROLLOVER);
}

void AbstractListCellRender::onTouchEnd()
{
    showState(Button::NORMAL);
}

void AbstractListCellRender::showState(int state)
{
    // The selected frames lie at a fixed distance from the plain ones, in the same order: `NORMAL`
    // becomes `SELECTED`, and each other state moves by the same amount.
    if (m_bg)
        m_bg->gotoAndStop(m_selected ? state + Button::SELECTED - Button::NORMAL : state);
}

} // namespace quarn
