/*
 * Leads a new player through the chain of starter tasks with a button, a panel that types out its
 * text, and guiders that point the way. Each login or refresh fetches the current task, and
 * _onFetched() compares it with m_task to decide whether to open the panel, light the button or
 * stay quiet. The next button accepts, starts a guider or claims, depending on the task's state.
 * m_guider holds at most one guider, and m_task is null before the first fetch and after the
 * chain, so handlers check it.
 */
#include "game/view/task/TaskNew.h"

#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/TaskProxy.h"
#include "game/view/task/Tutorial.h"
#include "game/view/task/guide/MainTaskGuider.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

StyleSheet checklistStyle()
{
    return {{"body",
             {.size = 26, .bold = false, .italic = false, .align = TextAlign::Left, .leading = 20, .letterSpacing = 4}},
            {"a", {.bold = false, .underline = true}}};
}

bool isLoggedOut()
{
    return ProxyUtils::getGameID().empty();
}

} // namespace

TaskNew::TaskNew(MovieClip* main)
    : ClipMediator(main, {{LoginProxy::DOLOGINCOMPLETED, &TaskNew::_onLoaded},
                          {LoginProxy::GETREFRESHCOMPLETED, &TaskNew::_onLoaded},
                          {TaskProxy::GETNEWTASKCOMPLETED, &TaskNew::_onFetched},
                          {TaskProxy::GETNEWTASKFAILED, &TaskNew::_onFetchFailed},
                          {TaskProxy::ACCEPTSUCCESS, &TaskNew::_onAccepted},
                          {TaskProxy::ACCEPTFAILED, &TaskNew::_onRefused},
                          {TaskProxy::GETREWARDFAILED, &TaskNew::_onRefused}})
    , m_taskBtn(button("taskBtn", {this, &TaskNew::_onTaskBtn}))
    , m_taskAni(main->clip("taskAni"))
    , m_panel(Library::create("Guide_MC"))
    , m_nextBtn(Button::createButtonOnStage(m_panel->child("nextBtn")))
    , m_typewriter(make<Typewriter>(m_panel->text("descTxt"), Callback<>(this, &TaskNew::showNext)))
{
    m_nextBtn->addActionListener({this, &TaskNew::_onNext});
    Button::createButtonOnStage(m_panel->child("closeBtn"))->addActionListener({this, &TaskNew::closePanel});
    // A tap on the panel finishes the typing at once.
    m_panel->addEventListener(PointerEvent::types().tap, {m_typewriter, &Typewriter::complete});
    m_panel->addEventListener(TextEvent::LINK, {this, &TaskNew::_onLink});
    m_nextBtn->setVisible(false);
    setWaiting(false);
    // Starts hidden until _onLoaded() finds a task.
    pause();
}

// Hides everything but keeps m_task, which endChain() still reads afterwards.
void TaskNew::pause()
{
    endGuider();
    m_taskBtn->setVisible(false);
    m_taskAni.setLit(false);
    m_panel->removeFromParent();
}

// Forgets the task as well, so the next fetch shows its task as a new one.
void TaskNew::reset()
{
    endGuider();
    m_task = nullptr;
    m_typewriter->stop();
    m_panel->removeFromParent();
}

void TaskNew::show(Task* task)
{
    m_task = task;
    const bool isDone = task->getStateID() == Task::STATE_DONE;
    Stage::instance().addChild(m_panel);
    m_panel->text("nameTxt")->setText(task->getName());
    m_panel->text("numTxt")->setText("");
    m_panel->clip("icon")->gotoAndStop(isDone ? 2 : 1);
    // Stays hidden until the typewriter is through and calls showNext().
    m_nextBtn->setVisible(false);
    setWaiting(false);
    endGuider();

    std::string text = isDone ? task->getReward() : task->getDescription();
    // Checklist tasks get their own style and have their text passed through tickOff() before it
    // is typed.
    if (tutorial::isChecklist(task->getID())) {
        m_panel->text("descTxt")->setStyleSheet(checklistStyle());
        text = tutorial::tickOff(std::move(text));
    }
    m_typewriter->type(Markup::trusted(text));
}

void TaskNew::showNext()
{
    if (!m_task)
        return;
    const int state = m_task->getStateID();
    m_nextBtn->setText(state == Task::STATE_NODO ? "接受任务" : state == Task::STATE_DONE ? "领取奖励" : "带我去");
    // Hidden only for a task in progress whose text has links to follow instead.
    m_nextBtn->setVisible(state != Task::STATE_DOING || !tutorial::isLedByLinks(m_task->getID()));
    m_nextBtn->paintImmediately();
}

void TaskNew::setWaiting(bool waiting)
{
    MovieClip* ani = m_panel->clip("ani");
    ani->setVisible(waiting);
    waiting ? ani->play() : ani->stop();
    // Ending the wait does not bring the button back; showNext() or _onRefused() does that.
    if (waiting)
        m_nextBtn->setVisible(false);
}

void TaskNew::closePanel()
{
    m_typewriter->complete();
    m_panel->removeFromParent();
}

void TaskNew::startGuider()
{
    endGuider();
    m_guider = tutorial::makeGuider(m_task->getID());
    // Some tasks may have no guider; the panel closes either way.
    if (m_guider)
        m_guider->start(m_task);
    closePanel();
}

void TaskNew::endGuider()
{
    // Emptied before destroy(), so a call that comes back here meanwhile finds nothing to destroy
    // again.
    if (const Ref<IGuider> guider = std::exchange(m_guider, nullptr))
        guider->destroy();
}

void TaskNew::endChain()
{
    pause();
    // Taking the task out of m_task makes a second call harmless: the follow-up guider starts
    // once, and only after a task that ends the chain.
    if (const Ref<Task> last = std::exchange(m_task, nullptr); last && tutorial::endsChain(last->getID()))
        make<MainTaskGuider>();
}

void TaskNew::_onLoaded()
{
    if (!Model::taskProxy()->getCurrentNewTask())
        return endChain();
    m_taskBtn->setVisible(true);
    Model::taskProxy()->getNewTask();
}

void TaskNew::_onFetched()
{
    // An answer can arrive after logout and must not open the panel then.
    if (isLoggedOut())
        return;
    setWaiting(false);
    m_taskAni.setLit(false);
    Task* fetched = Model::taskProxy()->getCurrentNewTask();
    if (!fetched)
        return endChain();
    if (!m_task || m_task->getID() != fetched->getID())
        return show(fetched);

    // Read before m_task is replaced, since the old state is lost after that.
    const bool wasDone = m_task->getStateID() == Task::STATE_DONE;
    m_task = fetched;
    switch (fetched->getStateID()) {
    case Task::STATE_NODO:
        // The player has seen this offer already, so a closed panel stays closed and only the
        // button lights up.
        m_panel->isOnStage() ? show(fetched) : m_taskAni.setLit(true);
        break;
    case Task::STATE_DOING:
        // A checklist opens even when the panel is closed, to show what has been ticked off. The
        // text is completed at once because it is not new.
        if (m_panel->isOnStage() || tutorial::isChecklist(fetched->getID())) {
            show(fetched);
            m_typewriter->complete();
        }
        break;
    case Task::STATE_DONE:
        show(fetched);
        // Only once: a player who puts the reward off may be in the middle of something at the next load.
        if (!wasDone) {
            sendNotification(Constants::DO_CLOSE);
            MessageBox::close();
            Progress::close();
        }
        break;
    }
}

void TaskNew::_onFetchFailed(const Notification& failure)
{
    if (!isLoggedOut())
        MessageBox::open(failure.bodyText());
}

void TaskNew::_onAccepted()
{
    if (!m_task)
        return;
    // Set before the guider starts, as it is handed this task.
    m_task->setStateID(Task::STATE_DOING);
    startGuider();
}

void TaskNew::_onRefused(const Notification& failure)
{
    if (!m_task)
        return;
    setWaiting(false);
    // setWaiting(true) hid the button, so it is restored for another try.
    m_nextBtn->setVisible(true);
    MessageBox::open(failure.bodyText());
}

void TaskNew::_onTaskBtn()
{
    m_taskAni.setLit(false);
    // The panel must be on stage before the answer comes: _onFetched() looks for it there to
    // decide whether an unchanged task is shown.
    Stage::instance().addChild(m_panel);
    setWaiting(true);
    // Stops the old text, which would otherwise go on typing into the cleared field.
    m_typewriter->stop();
    m_panel->text("nameTxt")->setText("");
    m_panel->text("descTxt")->setText("");
    Model::taskProxy()->getNewTask();
}

void TaskNew::_onNext()
{
    if (!m_task)
        return;
    // Needs no server call, so there is no waiting state to enter.
    if (m_task->getStateID() == Task::STATE_DOING)
        return startGuider();
    setWaiting(true);
    if (m_task->getStateID() == Task::STATE_DONE)
        Model::taskProxy()->getReward(m_task);
    else
        Model::taskProxy()->acceptTask(m_task);
}

void TaskNew::_onLink(const TextEvent& link)
{
    tutorial::followLink(link.text());
    closePanel();
}

} // namespace quarn
