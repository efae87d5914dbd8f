#pragma once

#include "game/model/core/Nebula.h"
#include "game/view/Screen.h"

namespace quarn {

/// One nebula, and the one action that its state allows: bidding, attacking or mining.
class NebulaDetail : public Screen {
public:
    NebulaDetail();

    void onOpen(const Notification& notification) override;

private:
    void dispatch(std::string_view type);

    Ref<Nebula> m_nebula;
    Ref<MovieClip> m_rules;
    Ref<Button> m_startBtn;
    Ref<Button> m_battleBtn;
    Ref<Button> m_mineBtn;
};

} // namespace quarn
