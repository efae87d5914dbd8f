#pragma once

#include "framework/easymvc/Mediator.h"
#include "framework/easyui/Button.h"
#include "game/lang/LocaleManager.h"
#include "game/model/core/Constants.h"
#include "game/plaf/MessageBox.h"
#include "game/plaf/Progress.h"
#include "runtime/text/TextField.h"

namespace quarn {

/// A mediator over a clip of named parts: the base of screens, of their tab pages and of the main screen's panels.
class ClipMediator : public Mediator {
public:
    explicit ClipMediator(Ref<DisplayObject> view, std::initializer_list<Interest> interests = {});

    /// The usual handler of a failure: closes the busy popup and shows the body's text.
    void showFailure(const Notification& failure);

protected:
    /// Adopts a part as a push button. Its parent holds it, so the result may be dropped.
    Ref<Button> button(std::string_view path, const Listener& onAction) const;
    /// Adopts a part as a button that sends a notification without a body, which most often opens a screen.
    Ref<Button> buttonTo(std::string_view path, std::string_view notification);

    TextField* field(std::string_view path) const { return clip().text(path); }

    /// Shows a language text with an OK button.
    template<class... Args>
    static void showMessage(std::string_view stringID, const Args&... args)
    {
        MessageBox::open(LocaleManager::getString(stringID, args...));
    }

    /// Ends a request: closes the busy popup and shows a language text.
    template<class... Args>
    static void showOutcome(std::string_view stringID, const Args&... args)
    {
        Progress::close();
        showMessage(stringID, args...);
    }
};

} // namespace quarn
