/*
 * Lists the daily tasks with a progress bar and a reward button, all filled from a single answer
 * in _onTasks(). Opening the screen and claiming the reward both request that answer, so nothing
 * is updated locally. Each cell leads to the screen where its task can be done, looked up by task
 * id in Shortcuts.
 */
#include "game/view/task/Daily.h"

#include "framework/easymvc/Sender.h"
#include "framework/easyui/ListCell.h"
#include "game/model/Model.h"
#include "game/model/TaskProxy.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace quarn {

namespace {

// Where a task's button leads. A console tab needs the open screens closed first and takes `true`
// as the notification's body.
struct Shortcut {
    std::string_view notification;
    bool isConsoleTab = false;
};

/// By task id.
constexpr std::array<Shortcut, Task::DAILY_NUM> Shortcuts{{
    {Constants::DO_MAP},
    {Constants::DO_MAP},
    {Constants::DO_NEBULA},
    {Constants::DO_MAP},
    {Constants::DO_MAP},
    {Constants::DO_BUILDING, true},
    {Constants::DO_TECH, true},
    {Constants::DO_FLEET, true},
    {Constants::DO_GUARD, true},
    {Constants::DO_CHAT},
    {Constants::DO_STARDETAIL},
    {Constants::DO_MARKET},
}};

/// The percentages at which the bar moves on a frame.
constexpr double Milestones[] = {20, 40, 60, 100};

// One row of the list. A finished task shows its mark in place of the shortcut button, never both.
class DailyCell : public ListCell<Task> {
public:
    DailyCell()
        : ListCell("Daily_CellMC")
        , m_doBtn(Button::createButtonOnStage(clip().child("doBtn")))
    {
        m_doBtn->addActionListener({this, &DailyCell::_onShortcut});
    }

    void reset() override {}

private:
    void show(const Task& task) override
    {
        const bool isDone = task.getStateID() == Task::STATE_DONE;
        // Ids start at 0 and frames at 1, so task 0 shows frame 1.
        clip().clip("icon")->gotoAndStop(task.getID() + 1);
        clip().text("nameTxt")->setText(task.getDescription());
        clip().text("numTxt")->setText(concat(task.currentTime, '/', task.totalTime));
        clip().child("finishTxt")->setVisible(isDone);
        m_doBtn->setVisible(!isDone);
    }

    void _onShortcut()
    {
        // A cell may hold no task, and then the button does nothing.
        if (!getItem())
            return;
        // at() throws on an id outside the table, so Shortcuts needs an entry for each task id.
        const Shortcut& shortcut = Shortcuts.at(getItem()->getID());
        Sender& bus = Sender::getInstance();
        if (!shortcut.isConsoleTab)
            return bus.sendNotification(shortcut.notification);
        // The close goes first, or it would also hit the tab that is about to open.
        bus.sendNotification(Constants::DO_CLOSE);
        bus.sendNotification(shortcut.notification, true);
    }

    Ref<Button> m_doBtn;
};

} // namespace

Daily::Daily()
    : Screen("Daily_MC", {{TaskProxy::GETDAILYTASKCOMPLETED, &Daily::_onTasks},
                          {TaskProxy::GETDAILYREWARDSUCCESS, &Daily::_onClaimed},
                          {TaskProxy::GETDAILYTASKFAILED, &Daily::showFailure},
                          {TaskProxy::GETDAILYREWARDFAILED, &Daily::showFailure}})
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<DailyCell>()))
    , m_rewardBtn(button("rewardBtn", {this, &Daily::_onClaim}))
{
    m_list->setVerticalGap(8);
}

void Daily::onOpen(const Notification&)
{
    Progress::open();
    Model::taskProxy()->getDailyTask();
}

void Daily::_onTasks(const Notification& loaded)
{
    Progress::close();
    const DailyTasks& day = *loaded.body<DailyTasks>();
    const double percent = zeroIfNaN(day.progress);
    // The bar moves in steps: 45 percent passes 20 and 40, so two milestones give frame 3. From 60
    // up to just under 100 it stays on frame 4, and NaN, taken as 0, gives frame 1.
    const auto reached = std::ranges::count_if(Milestones, [&](double milestone) { return percent >= milestone; });
    m_list->setListData(day.list);
    clip().clip("progress")->gotoAndStop(1 + static_cast<int>(reached));
    field("comTxt")->setText(concat(percent, '%'));
    m_rewardBtn->setEnabled(day.canReward);
}

void Daily::_onClaim()
{
    Progress::open();
    Model::taskProxy()->getDailyReward();
}

void Daily::_onClaimed(const Notification& answer)
{
    Progress::close();
    // Loads the tasks again so that the reward button and the progress follow the server's state
    // after the claim.
    Model::taskProxy()->getDailyTask();
    MessageBox::open(answer.bodyText());
}

} // namespace quarn
