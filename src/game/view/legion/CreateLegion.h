#pragma once

#include "framework/easyui/TextInput.h"
#include "game/view/Screen.h"

namespace quarn {

/// For a commander without a legion: found one, or go to the list. It reopens on the page last shown.
class CreateLegion : public Screen {
public:
    CreateLegion();

private:
    void showPage(DisplayObject* page);
    void _onCreate();
    void _onCreated();

    Ref<DisplayObject> m_indexPage;
    Ref<DisplayObject> m_createPage;
    Ref<TextInput> m_input;
};

} // namespace quarn
