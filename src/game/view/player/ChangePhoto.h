#pragma once

#include "game/view/Screen.h"
#include "game/view/common/OptionGroup.h"

namespace quarn {

class LoadIcon;

/// The portrait picker: eight portraits on two pages. The choice and the page stay between visits.
class ChangePhoto : public Screen {
public:
    ChangePhoto();
    ~ChangePhoto() override;

private:
    void showPage();

    void _onSave();

    OptionGroup m_pages;
    OptionGroup m_choices;
    std::vector<Ref<LoadIcon>> m_pictures;
};

} // namespace quarn
