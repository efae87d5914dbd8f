/*
 * Binds one movement at a time to a set of text fields and keeps the time field current. show()
 * moves the listeners from the old movement to the new one, and showTime() then runs on every tick
 * and on completion.
 */
#include "game/view/event/MovementViewer.h"

#include "framework/utils/CommUtils.h"
#include "game/view/event/EventUtils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace quarn {

void MovementViewer::show(BattleTransaction* movement)
{
    // An equal listener serves for adding and removing. Without the removal, the old movement
    // would keep calling this viewer, and showing the same one twice would register it twice.
    const Listener onTime{this, &MovementViewer::showTime};
    if (m_movement) {
        m_movement->removeTickerListener(onTime);
        m_movement->removeCompletedListener(onTime);
    }
    m_movement = movement;
    m_fields->child("kind")->setVisible(movement);
    if (!movement) {
        for (const char* name : {"nameTxt", "typeTxt", "stateTxt", "startPlaceTxt", "endPlaceTxt", "timeTxt"})
            m_fields->text(name)->setText("");
        return;
    }

    m_fields->clip("kind")->gotoAndStop(movement->getTypeID());
    m_fields->text("nameTxt")->setText(movement->getUserName());
    m_fields->text("typeTxt")->setText(movement->getTypeName());
    m_fields->text("stateTxt")->setText(nameOf(movement->getState()));
    m_fields->text("startPlaceTxt")->setText(EventUtils::getStartPlaceTxt(*movement));
    m_fields->text("endPlaceTxt")->setText(movement->getEndLoc().format());
    movement->addTickerListener(onTime);
    movement->addCompletedListener(onTime);
    showTime();
}

void MovementViewer::showTime()
{
    if (!m_movement)
        return;
    const double left = m_movement->getRemainTime();
    // Dashes appear only for a running countdown with nothing left. Otherwise the time is divided
    // by 1000 first: 90000 left is formatted as 90.
    const bool hasRunOut = m_movement->isRunning() && left <= 0;
    m_fields->text("timeTxt")->setText(hasRunOut ? "--:--:--" : CommUtils::formatTime(left / 1000));
}

} // namespace quarn
