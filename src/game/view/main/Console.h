#pragma once

#include "framework/easyui/PagePanel.h"
#include "framework/easyui/Tab.h"
#include "game/view/ClipMediator.h"

namespace quarn {

/// The main screen's four tabs of buildings, technologies, ships and defences, each a paged strip of cells.
/// Whenever it repaints it tells the base scene which scene to show.
class Console : public ClipMediator {
public:
    explicit Console(MovieClip* mc);

    void handleNotification(const Notification& notification) override;

private:
    void paint();
    void _onTabChanged();
    void _onPick(const Event& event);

    Ref<Tab> m_tab;
    std::vector<Ref<PagePanel>> m_panels;
};

} // namespace quarn
