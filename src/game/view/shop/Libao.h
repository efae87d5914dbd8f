#pragma once

#include "game/view/Screen.h"

namespace quarn {

class DataList;

/// The gift packs, each with its state and, when it is due, the button that claims it.
class Libao : public Screen {
public:
    Libao();
    ~Libao() override;

    void onOpen(const Notification&) override;

private:
    void _onPacks(const Notification& notification);
    void _onPacksFailed(const Notification& notification);
    void _onClaimed(const Notification& notification);

    Ref<DataList> m_list;
};

} // namespace quarn
