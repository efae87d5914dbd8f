/*
 * Points at the gift screen once it has opened, and returns to the menu when it closes.
 */
#include "game/view/task/guide/LibaoGuider.h"

#include "game/model/core/Constants.h"

namespace quarn {

LibaoGuider::LibaoGuider()
    : MenuGuider("Guide_LibaoMC", Constants::DO_LIBAO)
{}

void LibaoGuider::showScreen()
{
    stop();
    point(find("Libao.mc"), "libao");
    onLeaving(find("Libao.mc"), {this, &LibaoGuider::showMenu});
}

} // namespace quarn
