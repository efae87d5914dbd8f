#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class LoadIcon;
class Nebula;
class TextArea;

/// The legion's overview: its figures, the nebula that it holds and its log.
class DetailInfo : public ClipMediator {
public:
    explicit DetailInfo(DisplayObject* view);
    ~DetailInfo() override;

    void onOpen(const Notification&) override;

private:
    void showNebula(const Nebula* nebula);

    Ref<LoadIcon> m_emblem;
    Ref<TextArea> m_log;
};

} // namespace quarn
