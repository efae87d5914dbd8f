#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/event/SelectionEvent.h"

#include <map>

namespace quarn {

/// A tab strip over a clip with the toggles "tab0", "tab1", ... It shows the selected tab's content in a panel.
class Tab : public SelectionSource<Component> {
public:
    static Ref<Tab> createTabOnStage(DisplayObject* mc);
    explicit Tab(DisplayObject* mc);

    /// The present index, and one past the tabs, is ignored; a negative one selects nothing.
    void setSelectedIndex(int selectedIndex, bool programmatic = true);
    int getSelectedIndex() const { return m_selectedIndex; }
    int getTabCount() const { return static_cast<int>(m_tabs.size()); }

    /// These ignore an index outside the tabs.
    void setTabEnabled(int index, bool enabled);
    void setTabVisible(int index, bool visible);
    void hideTab(int index) { setTabVisible(index, false); }
    void displayTab(int index) { setTabVisible(index, true); }

    void setPanel(Sprite* panel);
    /// Ignored until there is a panel. The content shows at the next paint or selection change.
    void addTabChild(int index, DisplayObject* child);

    /// The strip has no disabled look and refuses no input.
    void setEnabled(bool enabled) override;
    void destroy() override;

protected:
    void paintUI() override;

private:
    Button* tabAt(int index) const;
    void showContent(int index);
    void hideContent(int index);
    void _onTabChanged(int index);

    std::vector<Ref<Button>> m_tabs;
    std::map<int, Ref<DisplayObject>> m_contents;
    WeakRef<Sprite> m_panel;
    int m_selectedIndex = -1;
};

} // namespace quarn
