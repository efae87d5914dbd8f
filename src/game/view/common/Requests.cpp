/*
 * Wraps a request in message boxes and the busy popup.
 */
#include "game/view/common/Requests.h"

#include "game/lang/LocaleManager.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"

namespace quarn {

void confirmRequest(std::string_view question, const Callback<>& request)
{
    // The request is captured by value, because it runs only once the question is answered.
    MessageBox::open(question, MessageBox::BOTH, [request] {
        Progress::open();
        request();
    });
}

void showOutcomeThen(std::string_view stringID, const Callback<>& onConfirmed)
{
    Progress::close();
    MessageBox::open(LocaleManager::getString(stringID), MessageBox::ONE, onConfirmed);
}

} // namespace quarn
