/*
 * Sells a shield and counts down a running one. Opening asks the server for the remaining time,
 * and setShellTime() then drives the text, the buy button and the beat together.
 */
#include "game/view/star/StarShell.h"

#include "framework/utils/CommUtils.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

StarShell::StarShell()
    : PaidDialog("StarShell_MC", {StarProxy::SHELLSUCCESS, StarProxy::SHELLFAILED, "Money.STARSHELLSUCCESS"})
{
    listen({{StarProxy::GETSHELLTIMESUCCESS, &StarShell::_onShellTime},
            {StarProxy::GETSHELLTIMEFAILED, &StarShell::showFailure}});
}

void StarShell::onOpen(const Notification&)
{
    Progress::open();
    Model::starProxy()->getStarShellTime();
    show();
}

void StarShell::buy()
{
    Progress::open();
    Model::starProxy()->starShell();
}

// Each beat calls back with one less: 2, then 1, then 0, which stops the beat and enables buying
// again. NaN fails the comparison and counts as 0.
void StarShell::setShellTime(double seconds)
{
    const bool isRunning = seconds > 0;
    m_shellTime = isRunning ? seconds : 0;
    field("timeTxt")->setText(CommUtils::formatTime(m_shellTime));
    as<Button>(clip().child("doBtn"))->setEnabled(!isRunning);
    if (isRunning)
        m_beat.start(this, {this, [this] { setShellTime(m_shellTime - 1); }});
    else
        m_beat.stop();
}

void StarShell::_onShellTime(const Notification& notification)
{
    Progress::close();
    setShellTime(parseNumber(notification.getBody().toString()));
}

} // namespace quarn
