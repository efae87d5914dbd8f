#pragma once

#include "game/view/Screen.h"

namespace quarn {

class DataList;

/// The policies held, and the refill that moves what claims have paid onto the current planet.
class ClaimAssets : public Screen {
public:
    ClaimAssets();
    ~ClaimAssets() override;

    void onOpen(const Notification&) override;

private:
    void showResources();

    void _onRefill();
    void _onPolicies(const Notification& notification);

    Ref<DataList> m_list;
};

} // namespace quarn
