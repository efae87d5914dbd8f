#pragma once

#include "framework/easyui/TextInput.h"
#include "game/view/Screen.h"

namespace quarn {

/// For a commander without a legion: found one, or go to the list. It reopens on the page last shown.
class CreateLegion : public Screen {
public:
    CreateLegion();

private:
    struct IndexPage {
        Ref<DisplayObject> view;
    };

    struct CreatePage {
        Ref<DisplayObject> view;
        Ref<TextInput> input;
    };

    void showPage(DisplayObject* page);
    void _onCreate();
    void _onCreated();

    IndexPage m_index;
    CreatePage m_create;
};

} // namespace quarn
