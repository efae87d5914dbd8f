#pragma once

#include "framework/easyui/AbstractScrollPanelRender.h"
#include "framework/easyui/ScrollPanel.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// Base of what scrolls in a report. It adopts the pane that shows it.
class ReportRender : public AbstractScrollPanelRender {
public:
    /// Has the pane remeasure, and scrolls back to the top.
    void setData(const Any& data) override;

protected:
    ReportRender(DisplayObject* pane, Sprite* content);

    /// A column of as many cells as the data needs. The layout holds only the first, such as "a0", to mark its place.
    class Column {
    public:
        Column(Sprite& parent, std::string_view prefix, std::string_view symbol);

        void clear();
        /// A new cell below the others, named by the prefix and its number.
        MovieClip& append();

    private:
        Sprite& m_parent;
        std::string m_prefix;
        std::string m_symbol;
        Point m_origin;
        std::vector<Ref<MovieClip>> m_cells;
    };

private:
    /// The display list holds the pane, and the pane this render.
    WeakRef<ScrollPanel> m_pane;
};

} // namespace quarn
