#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

/// The commander's own standing in the legion, the personal note, and the way out.
class MyInfo : public ClipMediator {
public:
    explicit MyInfo(DisplayObject* view);

    void onOpen(const Notification&) override;

private:
    void showNote();

    void _onInfo();
    void _onSave();
    void _onSaved();
    void _onExit();
};

} // namespace quarn
