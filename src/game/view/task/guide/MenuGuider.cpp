/*
 * Points at the menu entry, or at the way back to page 0 if another page is showing. The subclass
 * continues in `showScreen` when the entry's notification arrives, and missions end in
 * `showDispatch`.
 */
#include "game/view/task/guide/MenuGuider.h"

#include "framework/easyui/Button.h"
#include "framework/easyui/PagePanel.h"
#include "game/model/BattleProxy.h"

namespace quarn {

MenuGuider::MenuGuider(std::string_view symbol, std::string_view opening)
    : Guider(symbol)
    , m_opening(opening)
{}

void MenuGuider::start(Task*)
{
    always(find<PagePanel>("Main.menu"), StateEvent::CHANGED, {this, &MenuGuider::showMenu});
    showMenu();
}

void MenuGuider::showMenu()
{
    stop();
    // Unlike in the console, "left" is where the wanted page lies.
    if (find<PagePanel>("Main.menu")->getCurrentPageIndex() != 0)
        return point(find("Main.mc"), "left");
    point(find("Main.mc"), "menu");
    on(m_opening, {this, &MenuGuider::showScreen});
}

void MenuGuider::showDispatch(std::string_view screenKey, std::string_view maxBtnKey, const Listener& onClosed)
{
    stop();
    point(find(screenKey), "max");
    onLeaving(find(screenKey), onClosed);
    // Only the pointer's frame changes here; the step and its listeners stay. The key is captured
    // as a view, so it must outlive the step.
    on(find<Button>(maxBtnKey), Button::ACTION, {this, [this, screenKey] { point(find(screenKey), "battle"); }});
    dismissMessageOn(BattleProxy::DOBATTLESUCCESS);
}

} // namespace quarn
