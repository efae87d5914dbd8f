#pragma once

#include "game/view/login/LoginPage.h"

#include <array>

namespace quarn {

class Button;
class ButtonGroup;
class CheckBox;
class LoadIcon;
class TextInput;

/// The page on which a new commander gets a name and a portrait. The portraits come in two sets, shown one at a time.
class CreatePlayer : public LoginPage {
public:
    CreatePlayer(const Listener& onRegister, const Listener& onBack);

    /// Empties the name and chooses the first portrait. The shown set stays.
    void reset();
    std::string getPlayerName() const;
    std::string getPortraitPath() const;

private:
    static constexpr int SetSize = 4;

    struct Portrait {
        Ref<Button> button;
        Ref<LoadIcon> icon;
    };

    void showSet(int set);

    Ref<TextInput> m_nameInput;
    Ref<ButtonGroup> m_group;
    std::array<Ref<CheckBox>, 2> m_setBoxes;
    std::vector<Portrait> m_portraits;
};

} // namespace quarn
