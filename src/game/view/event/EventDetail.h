#pragma once

#include "game/view/Screen.h"

namespace quarn {

class BattleTransaction;
class LoadIcon;
class MovementViewer;

/// One fleet movement with its units and cargo. From here it is recalled, sent back or joined.
class EventDetail : public Screen {
public:
    EventDetail();
    ~EventDetail() override;

    /// The body is the movement.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override;

private:
    void showButtons(const BattleTransaction& movement);
    void showUnits(const BattleTransaction& movement);

    void _onRecall();
    void _onRecalled();
    void _onJoin();

    Ref<MovementViewer> m_viewer;
    Ref<Button> m_callbackBtn;
    Ref<Button> m_qianfanBtn;
    Ref<Button> m_uniteAttackBtn;
    /// One for each unit slot.
    std::vector<Ref<LoadIcon>> m_icons;
};

} // namespace quarn
