#pragma once

#include "game/view/Screen.h"
#include "game/view/build/NeedsPanel.h"

namespace quarn {

struct LevelInfo;
class LevelTransaction;
class LeveledFacility;
class LoadIcon;
class TickerViewer;

/// One building or technology: its next five levels, what the next one needs, and the job that is raising it.
class BuildDetail : public Screen {
public:
    BuildDetail();
    ~BuildDetail() override;

    /// The body is the catalogue's own `Building` or `Tech`, which every reload updates in place.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override { reset(); }

private:
    void reset();
    void show();
    void showJob();
    void showNeeds();
    void showLevels(std::span<const LevelInfo> levels);

    void _onLevels();
    void _onUpdate();
    void _onCancel();

    Ref<LoadIcon> m_icon;
    NeedsPanel m_needs;
    Ref<Button> m_updateBtn;
    Ref<Button> m_destroyBtn;
    Ref<Button> m_speedBtn;
    Ref<Button> m_cancelBtn;

    Ref<LeveledFacility> m_facility;
    Ref<LevelTransaction> m_job;
    Ref<TickerViewer> m_countdown;
};

} // namespace quarn
