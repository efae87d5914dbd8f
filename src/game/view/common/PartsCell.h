#pragma once

#include "framework/easyui/ListCell.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/core/Player.h"

namespace quarn {

/// A cell of the parts bag, over any symbol made of the kit's `<bag-cell>`: the part with its amount, or the lock.
class PartsCell : public ListCell<BagCell> {
public:
    explicit PartsCell(std::string_view symbol = "Trade_PartsCellMC");

    void reset() override;

private:
    void show(const BagCell& cell) override;

    Ref<LoadIcon> m_icon;
};

} // namespace quarn
