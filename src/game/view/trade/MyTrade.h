#pragma once

#include "game/view/ClipMediator.h"

namespace quarn {

class DataList;
class Trade;

/// The market page with the commander's own offers. The market fetches them, and hears the answer to a withdrawal.
class MyTrade : public ClipMediator {
public:
    explicit MyTrade(DisplayObject* mc);
    ~MyTrade() override;

    void setSellList(const std::vector<Ref<Trade>>& offers);

private:
    Ref<DataList> m_list;
};

} // namespace quarn
