#pragma once

#include "framework/easyui/Button.h"
#include "framework/easyui/ListCell.h"
#include "game/plaf/Progress.h"
#include "game/view/common/Players.h"
#include "runtime/text/TextField.h"

namespace quarn {

class Icon;

/// A list row about a player: the portrait "icon", "nameTxt" and, if the symbol has one, "mailBtn".
class PlayerCell : public ListCell<Player> {
public:
    ~PlayerCell() override;

    void reset() override;

protected:
    explicit PlayerCell(std::string_view symbol);

    /// Fills the rest of the row.
    virtual void showFigures(const Player& player) = 0;
    virtual void writeMail(Player* player) const;

    TextField* field(std::string_view name) const { return clip().text(name); }
    /// Adopts a button that acts on the row's player.
    Ref<Button> button(std::string_view name, const Callback<Player*>& action);
    /// The same for a button that opens the busy popup and makes a request about the player.
    template<class Proxy>
    void requestButton(std::string_view name, Proxy* proxy, void (Proxy::*request)(const Player*))
    {
        button(name, [proxy, request](Player* player) {
            Progress::open();
            (proxy->*request)(player);
        });
    }
    Button* mailButton() const { return m_mailBtn; }

private:
    void show(const Player& player) override;

    Ref<Icon> m_portrait;
    Ref<Button> m_mailBtn;
};

} // namespace quarn
