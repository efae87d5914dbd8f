/*
 * Connects a report's scrolling content to its pane and stacks columns with as many cells as the
 * data calls for. The constructor registers the render with the pane, and each setData() passes
 * the data to the base class, renews the hit area and rewinds.
 */
#include "game/view/report/ReportRender.h"

#include "runtime/core/Strings.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

constexpr double CellGap = 8;

} // namespace

ReportRender::ReportRender(DisplayObject* pane, Sprite* content)
    : AbstractScrollPanelRender(content)
    , m_pane(ScrollPanel::createScrollPanelOnStage(pane).get())
{
    m_pane->setFitContentHeight(true);
    m_pane->setRender(this);
}

void ReportRender::setData(const Any& data)
{
    // The new area takes its height from the clip, so it can only be set once the base class has
    // the new data.
    clip().setHitArea({});
    AbstractScrollPanelRender::setData(data);
    // A drag scrolls from the gaps between the cells too.
    clip().setHitArea({0, 0, m_pane->getViewport()->width(), clip().height()});
    m_pane->moveVerticalTo(0);
}

ReportRender::Column::Column(Sprite& parent, std::string_view prefix, std::string_view symbol)
    : m_parent(parent)
    , m_prefix(prefix)
    , m_symbol(symbol)
    , m_cells{parent.clip(concat(prefix, 0))}
{
    m_origin = {m_cells[0]->x(), m_cells[0]->y()};
    clear();
}

void ReportRender::Column::clear()
{
    // The exchange leaves m_cells empty, so the next append() starts again at number 0 and at the
    // origin.
    for (MovieClip* cell : std::exchange(m_cells, {}))
        m_parent.removeChild(cell);
}

MovieClip& ReportRender::Column::append()
{
    const Ref<MovieClip> cell = Library::create(m_symbol);
    cell->setName(concat(m_prefix, m_cells.size()));
    // With cells 20 high the step is 28, so the third cell lands 56 below the origin.
    cell->setPosition(m_origin.x, m_origin.y + static_cast<double>(m_cells.size()) * (cell->height() + CellGap));
    m_parent.addChild(cell);
    return *m_cells.emplace_back(cell);
}

} // namespace quarn
