#pragma once

#include "game/view/task/guide/MenuGuider.h"

namespace quarn {

/// Leads through the galaxy map and a slot's detail to sending one kind of mission.
class BattleGuider : public MenuGuider {
public:
    /// The kinds, which are also the pointer's frames over the slot detail.
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view RECYCLE = "recycle";
    static constexpr std::string_view TANXIAN = "tanxian";
    static constexpr std::string_view DETECT = "detect";
    static constexpr std::string_view COLONY = "colony";

    explicit BattleGuider(std::string_view kind);

private:
    void showScreen() override;
    void showSlot();
    void _onSlots(const Notification& loaded);
    void _onSlotClosed();
    void _onDispatch();

    std::string m_kind;
};

} // namespace quarn
