#pragma once

#include "framework/easyui/PagePanel.h"
#include "game/model/core/Chat.h"
#include "game/view/ClipMediator.h"
#include "game/view/common/Badge.h"

#include <span>

namespace quarn {

class TaskNew;

/// The main screen: its panels, buttons, badges, chat line and menu. `View` builds it once and tells it what to show.
class MainFrame : public ClipMediator {
public:
    /// What the buttons do that belong to the application as a whole.
    struct Actions {
        Listener onRefresh;
        Listener onLogout;
        Listener onExit;
    };

    explicit MainFrame(const Actions& actions);
    ~MainFrame() override;

    /// For a logout.
    void resetTutorial();
    /// Lights the badges by the news of the last refresh.
    void updateAni();
    /// Shows the newest of the lines.
    void showChat(std::span<const Ref<Chat>> lines);

private:
    /// Puts the badge out and opens the screen.
    Listener opener(const Badge& badge, std::string_view screen);

    std::vector<Ref<Mediator>> m_panels;
    Ref<TaskNew> m_taskNew;
    /// The line that the chat line shows. A poll brings the whole list again, mostly without news.
    Ref<Chat> m_chatShown;
    Badge m_chatAni;
    Badge m_mailAni;
    Badge m_eventAni;
    Badge m_reportAni;
    Ref<PagePanel> m_menu;
};

} // namespace quarn
