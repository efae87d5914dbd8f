#pragma once

#include "framework/easymvc/Notification.h"
#include "framework/easyui/Button.h"
#include "game/plaf/AbstractPopup.h"
#include "runtime/time/Tween.h"

namespace quarn {

/// The popup of a compose or a downgrade: it fills a bar, and once the answer is there too, shows it with a close
/// button. It listens for the answer itself, so that it ends even when its page has left the stage or the bag fails to
/// load.
class RegradeResult : public AbstractPopup {
public:
    RegradeResult(std::string_view symbol, const std::vector<std::string_view>& answers);

    /// Opens the popup for a new run.
    void start();

private:
    void setResult(const Notification& answer);
    void showState();

    Ref<MovieClip> m_clip;
    Ref<Button> m_closeBtn;
    Ref<Tween> m_filling;
    bool m_hasAnswer = false;
};

} // namespace quarn
