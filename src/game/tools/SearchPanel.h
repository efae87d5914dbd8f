#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/TextInput.h"

namespace quarn {

/// A search box over a clip with the parts "txt", "searchBtn" and "resetBtn".
class SearchPanel : public Component {
public:
    static constexpr std::string_view SEARCH = "SearchPanel.search";
    static constexpr std::string_view RESET = "SearchPanel.reset";

    /// Takes the placed clip's place.
    static Ref<SearchPanel> create(DisplayObject* mc);
    explicit SearchPanel(DisplayObject* mc);

    std::string getSearchText() const { return m_txt->getText(); }
    /// Empties the box and sends `RESET`.
    void reset();

    void addSearchListener(const Listener& listener) { addEventListener(SEARCH, listener); }
    void removeSearchListener(const Listener& listener) { removeEventListener(SEARCH, listener); }
    void addResetListener(const Listener& listener) { addEventListener(RESET, listener); }
    void removeResetListener(const Listener& listener) { removeEventListener(RESET, listener); }

protected:
    void paintUI() override;

private:
    void _onSearch();

    Ref<TextInput> m_txt;
    Ref<Button> m_searchBtn;
    Ref<Button> m_resetBtn;
};

} // namespace quarn
