/*
 * Sells a nation's parts for reputation, eight rows to a page. Opening stores the nation and its
 * parts, and showPage turns the current page into offers that carry the reputation they are judged
 * by. A row's button writes the typed amount into its part and sends the Buy event up to the
 * screen, which checks it again and hands it to the StarProxy. A purchase or a refresh of the
 * player's data ends in showReputation, which rebuilds the rows only when the reputation has
 * changed.
 */
#include "game/view/nebula/NationDetail.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/IntAmountInput.h"
#include "framework/easyui/ListCell.h"
#include "framework/easyui/Page.h"
#include "framework/easyui/ScrollEmptyController.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "framework/utils/DataEvent.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/view/common/Colors.h"
#include "game/view/nebula/NebulaLooks.h"

#include <cmath>

namespace quarn {

namespace {

constexpr int PageSize = 8;
constexpr std::uint32_t PriceColor = 0x7BE3FE;
/// A row's event. It carries the part, with the amount that was typed.
constexpr std::string_view Buy = "PartsCell.buy";

struct Offer {
    Ref<ArmyParts> part;
    double reputation;
};

// Tests the price of one part, not of the typed amount, which the row's input caps. A negative
// reputation buys nothing, not even a part with price 0.
bool canAfford(const ArmyParts& part, double reputation)
{
    return reputation >= 0 && part.getNeedShengwang() <= reputation;
}

class PartsCell : public ListCell<Offer> {
public:
    PartsCell()
        : ListCell("Nebula_NationPartsCellMC")
        , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
        , m_amount(IntAmountInput::createIntAmountInputOnStage(clip().child("inputTxt")))
        , m_buyBtn(Button::createButtonOnStage(clip().child("buyBtn")))
    {
        m_buyBtn->addActionListener({this, &PartsCell::_onBuy});
    }

    void reset() override { m_icon->clear(); }

private:
    void show(const Offer& offer) override
    {
        const double price = offer.part->getNeedShengwang();
        const bool isAffordable = canAfford(*offer.part, offer.reputation);
        m_icon->load(Constants::getPartsIconPath(offer.part));
        clip().text("nameTxt")->setText(offer.part->getName());
        clip().text("swTxt")->setTextColor(isAffordable ? PriceColor : ERROR_COLOR);
        clip().text("swTxt")->setNumber(price);
        m_buyBtn->setEnabled(isAffordable);
        // With a reputation of 250 and a price of 100 the row takes at most 2. A part that is too
        // dear gets 0.
        m_amount->setMaximum(isAffordable ? std::floor(offer.reputation / price) : 0);
    }

    void _onBuy()
    {
        if (const Offer* offer = getItem()) {
            offer->part->setAmount(m_amount->getIntValue());
            clip().dispatchEvent(DataEvent(Buy, offer->part, true));
        }
    }

    Ref<LoadIcon> m_icon;
    Ref<IntAmountInput> m_amount;
    Ref<Button> m_buyBtn;
};

} // namespace

NationDetail::NationDetail()
    : Screen("Nebula_NationDetailMC", {{StarProxy::BUYNATIONPARTSSUCCESS, &NationDetail::_onBought},
                                       {StarProxy::BUYNATIONPARTSFAILED, &NationDetail::showFailure},
                                       {LoginProxy::GETREFRESHCOMPLETED, &NationDetail::showReputation}})
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<PartsCell>(),
                                             controllerClass<ScrollEmptyController>()))
    , m_page(Page::createPageOnStage(clip().child("page")))
{
    // The lambda reads the nation when the button is pressed; none is set yet while the screen is
    // built.
    button("swBtn", {this, [this] { sendNotification(Constants::DO_SHENGWANG, m_nation); }});
    m_list->setVerticalGap(5);
    m_page->addStateChangedListener({this, &NationDetail::showPage});
    clip().addEventListener(Buy, {this, &NationDetail::_onBuy});
}

NationDetail::~NationDetail() = default;

void NationDetail::onOpen(const Notification& notification)
{
    Nation* nation = notification.body<Nation>();
    if (!nation)
        return close();
    // Opening the same nation again keeps its page and the typed amounts.
    if (std::exchange(m_nation, nation) != nation) {
        showNation(clip().clip("icon"), nation);
        showNation(clip().clip("livery"), nation);
        field("nameTxt")->setText(nation->getName());
        m_parts = ArmyParts::getNationParts(nation);
        // The new range may count as a page change, and the listener would then fill the list a
        // second time.
        const Silence quiet(m_page);
        // The cast keeps the fraction for the rounding: 17 parts make 2.125, so 3 pages, where
        // integer division would lose the last one.
        m_page->setRange(1, 1, 0, std::ceil(static_cast<double>(m_parts.size()) / PageSize), false);
        showPage();
    }
    showReputation();
}

double NationDetail::reputation() const
{
    return ProxyUtils::getPlayer()->getShengwang(m_nation);
}

void NationDetail::showReputation()
{
    field("swTxt")->setNumber(reputation());
    // New rows forget the typed amounts, so the old ones stay for as long as they are right.
    if (reputation() != m_listedReputation)
        showPage();
}

void NationDetail::showPage()
{
    // Recorded with each fill, as showReputation compares against it to decide whether the rows
    // are stale.
    m_listedReputation = reputation();
    std::vector<Offer> offers;
    // Pages count from 1: page 2 covers places 8 to 15, and the loop's upper bound cuts a short
    // last page.
    const auto first = static_cast<std::size_t>(m_page->getIntValue() - 1) * PageSize;
    for (std::size_t place = first; place < std::min(first + PageSize, m_parts.size()); ++place)
        offers.push_back({m_parts[place], m_listedReputation});
    m_list->setListData(offers);
}

void NationDetail::_onBuy(const DataEvent& event)
{
    const ArmyParts* part = event.getData().as<ArmyParts>();
    if (part->getAmount() == 0)
        return showMessage("Nebula.NATIONPARTSNUMERROR");
    if (!canAfford(*part, reputation()))
        return showMessage("Nebula.NATIONSWERROR");
    Progress::open();
    Model::starProxy()->buyNationParts(part, m_nation);
}

void NationDetail::_onBought()
{
    showOutcome("Nebula.NATIONBUYPARTSSUCCESS");
    showReputation();
}

} // namespace quarn
