#pragma once

#include "drive/Finder.h"
#include "game/model/ProxyUtils.h"
#include "play/GameTest.h"
#include "runtime/display/MovieClip.h"

namespace quarn::test {

/// A game in which the tutorial runs, or in which any task can be put before the player.
class TutorialTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// The server's status numbers.
    enum Status { Done = 0, Offered = 1, Rewarded = 2, Accepted = 3 };

    /// From now on the server reports this task. The client hears of it at the next load.
    void setTask(int id, Status status)
    {
        const Value row = Value::record({{"TASK_ID", id}, {"TASK_STATUS", int{status}}});
        gateway.answer("GetUserTask", Value::record({{"TASK_TYPE", 0}, {"TASK", Value::list({row})}}));
        gateway.alter("DoLogin",
                      [id](Value snapshot) { return snapshot.set("user", Value(snapshot["user"]).set("taskid", id)); });
    }

    void load()
    {
        ProxyUtils::doLogin();
        wait(100);
    }

    void loadTask(int id, Status status)
    {
        setTask(id, status);
        load();
    }

    bool hasPanel() const { return has("Guide_MC"); }
    void skipTyping() { tap("Guide_MC/nameTxt"); }

    void pressNext()
    {
        skipTyping();
        tap("Guide_MC/nextBtn");
    }

    /// Starts a task's guider.
    void guide(int id)
    {
        loadTask(id, Accepted);
        pressNext();
    }

    /// The label of the pointer in sight, or "".
    std::string pointer() const { return has("spot") ? as<MovieClip>(find("spot").parent())->currentFrameLabel() : ""; }

    /// Taps where the pointer points, and returns what it shows then.
    std::string follow()
    {
        tap(find("spot").localToGlobal({}));
        wait(300);
        return pointer();
    }

    void logOut()
    {
        key(Key::Back);
        confirm();
    }

    void logIn()
    {
        wait(500);
        tap("startBtn");
        wait(500);
    }
};

} // namespace quarn::test
