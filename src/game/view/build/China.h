#pragma once

#include "game/view/common/ActionDialog.h"

namespace quarn {

class Building;

/// The dialog that demolishes one level of a building. It closes itself when no level is left.
class China : public ActionDialog {
public:
    China();
    ~China() override;

    /// The body is the catalogue's own `Building`.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override;

private:
    void show();

    void _onAction() override;

    Ref<Building> m_building;
};

} // namespace quarn
