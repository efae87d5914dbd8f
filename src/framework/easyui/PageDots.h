#pragma once

#include "framework/easyui/Button.h"

namespace quarn {

/// The row of toggles under a `PagePanel`, one for each page.
class PageDots : public Sprite {
public:
    /// `onPick` hears the page of a dot that the player has switched on.
    PageDots(std::string symbol, Callback<int> onPick);

    void setPageCount(int count);
    void setCurrentPage(int page);

private:
    std::string m_symbol;
    Callback<int> m_onPick;
    std::vector<Ref<Button>> m_dots;
};

} // namespace quarn
