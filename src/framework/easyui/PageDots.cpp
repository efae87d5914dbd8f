/*
 * Keeps one toggle button for each page in a row, where a dot's place in m_dots is its page index.
 * The owner sets the count first and then the current page; a press goes back to it through
 * m_onPick.
 */
#include "framework/easyui/PageDots.h"

#include "runtime/library/Library.h"

namespace quarn {

namespace {

constexpr double DotSpacing = 5;

} // namespace

PageDots::PageDots(std::string symbol, Callback<int> onPick)
    : m_symbol(std::move(symbol))
    , m_onPick(std::move(onPick))
{}

void PageDots::setPageCount(int count)
{
    // Dots come and go at the end only, so the page number captured by each remaining dot stays
    // right.
    for (; std::ssize(m_dots) > count; m_dots.pop_back())
        removeChild(m_dots.back());

    for (auto page = static_cast<int>(m_dots.size()); page < count; ++page) {
        Button* dot = m_dots.emplace_back(make<Button>(Library::create(m_symbol), true));
        dot->setName(toText(page));
        dot->setButtonMode(true);
        // With dots 10 wide, page 3 stands at 3 * (10 + 5) = 45.
        dot->setX(page * (dot->width() + DotSpacing));
        dot->addActionListener({this, [this, dot, page] {
                                    if (dot->isSelected())
                                        m_onPick(page);
                                }});
        addChild(dot);
    }
}

void PageDots::setCurrentPage(int page)
{
    for (int index = 0; Button * dot : m_dots)
        dot->setSelected(index++ == page);
}

} // namespace quarn
