#pragma once

#include "game/model/core/ArmyParts.h"
#include "game/view/Screen.h"

namespace quarn {

class DataEvent;
class DataList;
class Page;

/// A nation's shop, which sells parts for the commander's reputation with that nation.
class NationDetail : public Screen {
public:
    NationDetail();
    ~NationDetail() override;

    void onOpen(const Notification& notification) override;

private:
    double reputation() const;
    void showReputation();
    void showPage();

    void _onBuy(const DataEvent& event);
    void _onBought();

    Ref<DataList> m_list;
    Ref<Page> m_page;
    Ref<Nation> m_nation;
    std::vector<Ref<ArmyParts>> m_parts;
    /// The reputation by which the listed rows were judged.
    double m_listedReputation = 0;
};

} // namespace quarn
