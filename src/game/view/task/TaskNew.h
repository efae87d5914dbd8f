#pragma once

#include "game/model/core/Task.h"
#include "game/view/ClipMediator.h"
#include "game/view/common/Badge.h"
#include "game/view/task/Typewriter.h"
#include "game/view/task/guide/IGuider.h"
#include "runtime/events/TextEvent.h"

namespace quarn {

/// The tutorial's button on the main screen, and its panel, which floats above everything. After every load it fetches
/// the current task; it offers that task, starts its guider and claims its reward.
class TaskNew : public ClipMediator {
public:
    explicit TaskNew(MovieClip* main);

    /// Hides the button and the panel, for as long as there is no task.
    void pause();
    /// Forgets the task at logout.
    void reset();

private:
    void show(Task* task);
    void showNext();
    void setWaiting(bool waiting);
    void closePanel();
    void startGuider();
    void endGuider();
    void endChain();

    void _onLoaded();
    void _onFetched();
    void _onFetchFailed(const Notification& failure);
    void _onAccepted();
    void _onRefused(const Notification& failure);
    void _onTaskBtn();
    void _onNext();
    void _onLink(const TextEvent& link);

    Ref<Button> m_taskBtn;
    Badge m_taskAni;
    Ref<MovieClip> m_panel;
    Ref<Button> m_nextBtn;
    Ref<Typewriter> m_typewriter;
    /// The task last shown.
    Ref<Task> m_task;
    Ref<IGuider> m_guider;
};

} // namespace quarn
