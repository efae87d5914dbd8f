/*
 * Lists the commander's own offers, each with a button that withdraws it. It sends no request for
 * the list itself and shows what setSellList() is given.
 */
#include "game/view/trade/MyTrade.h"

#include "framework/easyui/DataList.h"
#include "game/model/StarProxy.h"
#include "game/view/trade/OfferCell.h"

namespace quarn {

namespace {

class SellCell : public OfferCell {
public:
    SellCell()
        : OfferCell("Trade_MyTradeCellMC", "cancelBtn", &StarProxy::cancelSelling)
    {}

private:
    // Puts the second figure on a line of its own: "500+25" becomes "500" with "+25" below it.
    std::string formatTotal(const std::string& totalPrice) const override { return replaceAll(totalPrice, "+", "\n+"); }
};

} // namespace

MyTrade::MyTrade(DisplayObject* mc)
    : ClipMediator(mc)
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<SellCell>()))
{
    m_list->setVerticalGap(4);
}

MyTrade::~MyTrade() = default;

void MyTrade::setSellList(const std::vector<Ref<Trade>>& offers)
{
    m_list->setListData(offers);
    field("emptyTxt")->setVisible(offers.empty());
}

} // namespace quarn
