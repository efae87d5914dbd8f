#pragma once

#include "framework/easymvc/utils/MediatorMap.h"
#include "framework/easyui/utils/ViewStack.h"
#include "runtime/events/KeyboardEvent.h"

namespace quarn {

class MainFrame;

/// The main mediator. It opens and closes every screen by notification, keeps them in a stack above the main screen,
/// and runs the application's life cycle: Back, background and foreground, refresh, logout and exit.
class View : public Mediator {
public:
    View(Sprite* root, std::string forumHost);
    ~View() override;

    /// Opens the screen that the notification names.
    void handleNotification(const Notification& notification) override;

private:
    void open(const Notification& notification);
    void close(Mediator* screen);
    void closeAll();
    bool isOpen(const Mediator* screen) const;
    void showMain(bool visible);
    void initMain();

    void _onMain(const Notification& notification);
    void _onClose(const Notification& notification);
    void _onLoaded();
    void _onLoadFailed();
    void _onChat(const Notification& notification);
    void _onLegion();
    void _onLegionInfo(const Notification& notification);
    void _onLegionFailed(const Notification& notification);
    void _onForum();

    void _onKeyDown(KeyboardEvent& event);
    void _onThrottle(const Event& event);
    void _onRefresh();
    /// Logging out: the confirmation, the platform's logout, and then the client's own.
    void _onPause();
    void doPause1();
    void doPause2();
    void _onExit();

    Sprite* m_root; // it owns this view
    std::string m_forumHost;
    Ref<ViewStack> m_stack = make<ViewStack>();
    MediatorMap m_screens;
    /// The open screens, in the order of the stack.
    std::vector<Ref<Mediator>> m_mediatorList;
    Ref<MainFrame> m_main;
    bool m_isRefresh = false;
};

} // namespace quarn
