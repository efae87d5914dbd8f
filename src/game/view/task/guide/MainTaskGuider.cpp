/*
 * Runs the menu steps from construction until the daily screen opens, kept alive by a reference to
 * itself.
 */
#include "game/view/task/guide/MainTaskGuider.h"

#include "game/model/core/Constants.h"

namespace quarn {

MainTaskGuider::MainTaskGuider()
    : MenuGuider("Guide_MainMC", Constants::DO_DAILY)
{
    MenuGuider::start(nullptr);
    m_self = this;
}

void MainTaskGuider::showScreen()
{
    destroy();
    // Comes last, since dropping this reference may delete the object.
    m_self = nullptr;
}

} // namespace quarn
