#pragma once

#include "game/view/ClipMediator.h"
#include "game/view/common/OptionGroup.h"

namespace quarn {

class PagedList;

/// The market page with other players' parts: searched, sorted and paged by the server.
class BuyParts : public ClipMediator {
public:
    explicit BuyParts(DisplayObject* mc);
    ~BuyParts() override;

    void onOpen(const Notification&) override;
    void onClose(const Notification&) override;

private:
    void query(int page, const std::string& searchText);
    void _onBought();

    Ref<PagedList> m_offers;
    OptionGroup m_orders;
};

} // namespace quarn
