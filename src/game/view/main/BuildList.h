#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

/// The main screen's construction strip: the first five entries of the queue, each counting down.
class BuildList : public ClipMediator {
public:
    explicit BuildList(MovieClip* mc);
    ~BuildList() override;

private:
    class TransactionCell;

    void paint();

    std::vector<Ref<TransactionCell>> m_cells;
};

} // namespace quarn
