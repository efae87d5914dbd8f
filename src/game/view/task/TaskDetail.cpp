/*
 * Shows one task and takes it through accepting and claiming. Accepting needs two answers:
 * _onAccepted() requests the task's line again, and _onLine() then picks the fresh record out of
 * it. Claiming needs one, after which the state is set locally and the dialog closes. The buttons
 * follow from the state of m_task, so each change of it is followed by show().
 */
#include "game/view/task/TaskDetail.h"

#include "game/model/Model.h"
#include "game/model/TaskProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/Requests.h"

namespace quarn {

namespace {

// Matches on both id and type, and gives null if the line does not hold the task.
Task* findIn(const std::vector<Ref<Task>>& line, const Task& wanted)
{
    for (Task* task : line) {
        if (task->getID() == wanted.getID() && task->getTypeID() == wanted.getTypeID())
            return task;
    }
    return nullptr;
}

} // namespace

TaskDetail::TaskDetail()
    : Screen("Task_DetailMC", {{TaskProxy::ACCEPTSUCCESS, &TaskDetail::_onAccepted},
                               {TaskProxy::GETTASKCOMPLETED, &TaskDetail::_onLine},
                               {TaskProxy::GETREWARDSUCCESS, &TaskDetail::_onClaimed},
                               {TaskProxy::ACCEPTFAILED, &TaskDetail::showFailure},
                               {TaskProxy::GETTASKFAILED, &TaskDetail::showFailure},
                               {TaskProxy::GETREWARDFAILED, &TaskDetail::showFailure}})
    , m_acceptBtn(button("acceptBtn", {this, &TaskDetail::_onAccept}))
    , m_rewardBtn(button("rewardBtn", {this, &TaskDetail::_onClaim}))
{
    DisplayObjectMap::addDisplayObject("TaskDetail.mc", &clip());
}

void TaskDetail::onOpen(const Notification& notification)
{
    m_task = notification.body<Task>();
    // The other methods use m_task unchecked, so the dialog does not stay open without one.
    m_task ? show() : close();
}

void TaskDetail::show()
{
    field("nameTxt")->setText(m_task->getName());
    field("contentTxt")->setHtmlText(Markup::trusted(m_task->getDescription()));
    field("targetTxt")->setHtmlText(Markup::trusted(m_task->getTarget()));
    field("rewardTxt")->setHtmlText(Markup::trusted(m_task->getReward()));

    const int state = m_task->getStateID();
    // An open task offers accepting. One in progress shows the reward button disabled, a done one
    // enables it, and a fully finished one shows neither.
    m_acceptBtn->setVisible(state == Task::STATE_NODO);
    m_rewardBtn->setVisible(state == Task::STATE_DOING || state == Task::STATE_DONE);
    m_rewardBtn->setEnabled(state == Task::STATE_DONE);
}

void TaskDetail::_onAccept()
{
    Progress::open();
    Model::taskProxy()->acceptTask(m_task);
}

void TaskDetail::_onAccepted()
{
    // The progress display stays up, as _onLine() closes it.
    Model::taskProxy()->getTask(m_task->getTypeID());
}

void TaskDetail::_onLine(const Notification& loaded)
{
    Progress::close();
    const auto* line = loaded.body<std::vector<Ref<Task>>>();
    // m_task switches to the listed record to get its current data. If the line is absent or lacks
    // the task, the old record is kept and marked as in progress, which the accepted request
    // implies.
    if (Task* listed = line ? findIn(*line, *m_task) : nullptr)
        m_task = listed;
    else
        m_task->setStateID(Task::STATE_DOING);
    show();
}

void TaskDetail::_onClaim()
{
    Progress::open();
    Model::taskProxy()->getReward(m_task);
}

void TaskDetail::_onClaimed()
{
    // Hides both buttons while the message is up, so the reward cannot be claimed twice from here.
    m_task->setStateID(Task::STATE_ALLDONE);
    show();
    showOutcomeThen("Task.REWARDSUCCESS", {this, &TaskDetail::close});
}

} // namespace quarn
