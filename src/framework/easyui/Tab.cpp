#include "framework/easyui/Tab.h"

#include "framework/easyui/Adoption.h"

#include <algorithm>

namespace quarn {

Ref<Tab> Tab::createTabOnStage(DisplayObject* mc)
{
    return adopt<Tab>(mc);
}

Tab::Tab(DisplayObject* mc)
    : m_tabs(findParts([&] { return Button::createNumberedToggles(*placedAs<Sprite>(mc), "tab"); }))
{
    embed(mc);
    for (int index = 0; index < getTabCount(); ++index)
        tabAt(index)->addSelectionChangedListener({this, [this, index] { _onTabChanged(index); }});
}

void Tab::setSelectedIndex(int selectedIndex, bool programmatic)
{
    if (selectedIndex == m_selectedIndex || selectedIndex >= getTabCount())
        return;
    const int last = std::exchange(m_selectedIndex, std::max(selectedIndex, -1));
    repaint();
    if (isOnStage()) {
        hideContent(last);
        showContent(m_selectedIndex);
    }
    fireSelectionChanged(last, m_selectedIndex, programmatic);
}

void Tab::setTabEnabled(int index, bool enabled)
{
    if (Button* tab = tabAt(index))
        tab->setEnabled(enabled);
}

void Tab::setTabVisible(int index, bool visible)
{
    if (Button* tab = tabAt(index))
        tab->setVisible(visible);
}

void Tab::setPanel(Sprite* panel)
{
    if (panel == m_panel)
        return;
    hideContent(m_selectedIndex);
    m_panel = panel;
    showContent(m_selectedIndex);
}

void Tab::addTabChild(int index, DisplayObject* child)
{
    if (m_panel && index >= 0)
        m_contents[index] = child;
}

void Tab::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    setMouseEnabled(true);
}

void Tab::destroy()
{
    Component::destroy();
    for (Button* tab : m_tabs)
        tab->destroy();
}

void Tab::paintUI()
{
    for (int index = 0; index < getTabCount(); ++index) {
        const Silence quiet(tabAt(index));
        tabAt(index)->setSelected(index == m_selectedIndex);
        paintWithin(*tabAt(index));
    }
    // Two tabs may share one content, which must then stay where it is.
    const auto current = m_contents.find(m_selectedIndex);
    for (const auto& [index, content] : m_contents) {
        if (current == m_contents.end() || content != current->second)
            hideContent(index);
    }
    showContent(m_selectedIndex);
}

Button* Tab::tabAt(int index) const
{
    return index >= 0 && index < getTabCount() ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void Tab::showContent(int index)
{
    if (const auto found = m_contents.find(index); m_panel && found != m_contents.end() && found->second)
        m_panel->addChild(found->second);
}

void Tab::hideContent(int index)
{
    if (const auto found = m_contents.find(index); m_panel && found != m_contents.end() && found->second)
        m_panel->removeChild(found->second);
}

void Tab::_onTabChanged(int index)
{
    Button* tab = tabAt(index);
    if (tab->isSelected()) {
        setSelectedIndex(index, false);
    } else if (index == m_selectedIndex) {
        const Silence quiet(tab);
        tab->setSelected(true);
        tab->paintImmediately();
    }
}

} // namespace quarn
