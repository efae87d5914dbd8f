/*
 * Fills the shared portion of a player row and leaves the rest to showFigures(). Buttons made here
 * pass the row's player to their action.
 */
#include "game/view/common/PlayerCell.h"

#include "framework/easymvc/Sender.h"
#include "framework/easyui/utils/Icon.h"
#include "game/model/core/Constants.h"

namespace quarn {

PlayerCell::PlayerCell(std::string_view symbol)
    : ListCell(symbol)
    , m_portrait(Icon::createIconOnStage(clip().child("icon")))
{
    // Without this part m_mailBtn stays null, and mailButton() returns null.
    if (clip().getChildByName("mailBtn"))
        m_mailBtn = button("mailBtn", {this, &PlayerCell::writeMail});
}

PlayerCell::~PlayerCell() = default;

void PlayerCell::reset()
{
    m_portrait->clear();
}

void PlayerCell::show(const Player& player)
{
    field("nameTxt")->setText(player.getName());
    if (!isAdjusting())
        m_portrait->loadIcon(player.getPic());
    showFigures(player);
}

void PlayerCell::writeMail(Player* player) const
{
    Sender::getInstance().sendNotification(Constants::DO_WRITEMAIL, player);
}

Ref<Button> PlayerCell::button(std::string_view name, const Callback<Player*>& action)
{
    const auto act = [this, action] {
        // The player is looked up at the press, so the button follows the row's present item; an
        // empty row does nothing.
        if (const Ref<Player> player = getItem())
            action(player);
    };
    auto adopted = Button::createButtonOnStage(clip().child(name));
    adopted->addActionListener({this, act});
    return adopted;
}

} // namespace quarn
