#pragma once

#include "game/view/Screen.h"

namespace quarn {

class Building;

/// The dialog that demolishes one level of a building. It closes itself when no level is left.
class China : public Screen {
public:
    China();
    ~China() override;

    /// The body is the catalogue's own `Building`.
    void onOpen(const Notification& notification) override;
    void onClose(const Notification&) override;

private:
    void show();

    void _onDemolish();

    Ref<Building> m_building;
};

} // namespace quarn
