/*
 * Repaints a text field on each timer change.
 */
#include "game/view/common/ServerClock.h"

#include "game/model/core/ServerTimer.h"
#include "runtime/text/TextField.h"

namespace quarn {

void showServerClock(TextField* field)
{
    const auto show = [field] {
        if (field->isOnStage())
            field->setText(ServerTimer::getInstance()->getStandardHMSString());
    };
    ServerTimer::getInstance()->addChangeListener({field, show});
    // Ticks are skipped off the stage, so the text is brought up to date on the field's return.
    field->addEventListener(Event::ADDED_TO_STAGE, {field, show});
    show();
}

} // namespace quarn
