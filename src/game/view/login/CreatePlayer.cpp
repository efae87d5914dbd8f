/*
 * Collects the name and portrait of a new commander; the owner's listeners do the registering and
 * the going back. The portraits lie in one list, split into two sets by position, and the two
 * check boxes choose which set is visible.
 */
#include "game/view/login/CreatePlayer.h"

#include "framework/easyui/ButtonGroup.h"
#include "framework/easyui/CheckBox.h"
#include "framework/easyui/TextInput.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/Constants.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

namespace quarn {

CreatePlayer::CreatePlayer(const Listener& onRegister, const Listener& onBack)
    : LoginPage("Login_CreatePlayerMC")
    , m_nameInput(TextInput::createTextInputOnStage(m_clip->clip("txt")))
    , m_group(make<ButtonGroup>(false))
{
    Button::createButtonOnStage(m_clip->clip("registerBtn"))->addActionListener(onRegister);
    Button::createButtonOnStage(m_clip->clip("bakBtn"))->addActionListener(onBack);

    for (int set : {0, 1}) {
        m_setBoxes[set] = CheckBox::createCheckBoxOnStage(m_clip->clip(concat("chnBtn", set + 1)));
        m_setBoxes[set]->addSelectionChangedListener({this, [this, set] { showSet(set); }});
    }
    for (int n = 0; Button * button : Button::createNumberedToggles(*m_clip, "b")) {
        const Portrait portrait{button, LoadIcon::createLoadIconOnStage(m_clip->clip(concat("l", n)))};
        m_group->append(portrait.button);
        // The icon ignores the mouse, so it cannot catch a click meant for its toggle.
        portrait.icon->setMouseEnabled(false);
        portrait.icon->setMouseChildren(false);
        portrait.icon->load(Constants::getPlayerIconPath(n++));
        m_portraits.push_back(portrait);
    }
    // Must follow the loop, because showSet reaches into the filled portrait list.
    showSet(0);
}

void CreatePlayer::reset()
{
    m_portraits.front().button->setSelected(true);
    m_nameInput->reset();
}

std::string CreatePlayer::getPlayerName() const
{
    return m_nameInput->getText();
}

std::string CreatePlayer::getPortraitPath() const
{
    return Constants::getPlayerIconPath(toInt(parseNumber(m_group->getSelectedBtn()->name())));
}

void CreatePlayer::showSet(int set)
{
    // The listeners of both boxes call showSet, so they are silenced while it changes them. A
    // click that clears the selected box also ends here and selects it again, so one set is always
    // chosen.
    const Silence quiet(m_setBoxes[0], m_setBoxes[1]);
    m_setBoxes[set]->setSelected(true);
    m_setBoxes[1 - set]->setSelected(false);
    for (int n = 0; n < 2 * SetSize; ++n) {
        // With four to a set, 0 to 3 divide to set 0 and 4 to 7 to set 1. At least eight portraits
        // must exist.
        m_portraits[n].button->setVisible(n / SetSize == set);
        m_portraits[n].icon->setVisible(n / SetSize == set);
    }
}

} // namespace quarn
