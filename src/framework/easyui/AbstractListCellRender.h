#pragma once

#include "framework/easyui/IListCellRender.h"
#include "runtime/display/MovieClip.h"

#include <optional>

namespace quarn {

/// The base of cells: a clip whose optional part "bg" shows the cell's state in a button's frames.
/// Most cells derive from it through `ListCell`.
class AbstractListCellRender : public IListCellRender {
public:
    void setCellIndex(int index) override { m_index = index; }
    int getCellIndex() const override { return m_index; }
    void setOwner(Component* owner) override { m_owner = owner; }
    Component* getOwner() const override { return m_owner; }
    void setData(const Any& data) override { m_data = data; }
    const Any& getData() const override { return m_data; }
    void setCellXY(double x, double y) override { m_content->setPosition(x, y); }
    /// Measured at the first call, and the same ever after.
    Rect getCellRect() override;
    DisplayObject* getDisplayObject() const override { return m_content; }
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setAdjusting(bool adjusting) override { m_adjusting = adjusting; }
    void reset() override {}
    void destroy() override;

    void onRollover() override;
    void onRollout() override;
    void onTouchBegin() override;
    void onTouchEnd() override;

protected:
    /// Each cell's constructor hands over its clip.
    void initializeCell(Sprite* content);

    Sprite& clip() const { return *m_content; }
    bool isSelected() const { return m_selected; }
    bool isEnabled() const { return m_enabled; }
    /// While the list is moving a cell should start no picture loads; it gets its data again at rest.
    bool isAdjusting() const { return m_adjusting; }

private:
    void showState(int state);

    WeakRef<Component> m_owner;
    int m_index = 0;
    Any m_data;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_adjusting = false;
    Ref<Sprite> m_content;
    std::optional<Rect> m_contentRect;
    Ref<MovieClip> m_bg;
};

} // namespace quarn
