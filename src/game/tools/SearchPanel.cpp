/*
 * Joins a text input and two buttons into one component that reports `SEARCH` and `RESET` as
 * events. The events carry no text, so listeners read it with `getSearchText`.
 */
#include "game/tools/SearchPanel.h"

#include "framework/easyui/Adoption.h"

namespace quarn {

Ref<SearchPanel> SearchPanel::create(DisplayObject* mc)
{
    return adopt<SearchPanel>(mc);
}

SearchPanel::SearchPanel(DisplayObject* mc)
{
    try {
        const Sprite* parts = placedAs<Sprite>(mc);
        m_txt = TextInput::createTextInputOnStage(parts->child("txt"));
        m_searchBtn = Button::createButtonOnStage(parts->child("searchBtn"));
        m_resetBtn = Button::createButtonOnStage(parts->child("resetBtn"));
    } catch (const Error&) {
        // Replaces the error of whichever part failed, so the cause is not passed on.
        throw Error("UI初始化出错");
    }
    embed(mc);
    m_searchBtn->addActionListener({this, &SearchPanel::_onSearch});
    m_resetBtn->addActionListener({this, &SearchPanel::reset});
    m_resetBtn->setVisible(false);
}

void SearchPanel::reset()
{
    // Emptied before the event goes out, so a listener that reads the text finds none.
    m_txt->reset();
    m_resetBtn->setVisible(false);
    dispatchEvent(Event(RESET));
}

void SearchPanel::paintUI()
{
    m_resetBtn->setVisible(!getSearchText().empty());
}

void SearchPanel::_onSearch()
{
    // An empty box sends nothing; only `reset` ends a search.
    if (getSearchText().empty())
        return;
    m_resetBtn->setVisible(true);
    dispatchEvent(Event(SEARCH));
}

} // namespace quarn
