/*
 * Lists the bookmarked places page by page. load() asks StarProxy for the page that m_page stands
 * on, both on opening and when the page changes, and _onLoaded() fills the list and sets the
 * number of pages. A pick opens the slot detail in its bookmark form. When a deletion there
 * succeeds, _onDeleted() asks for the same page again.
 */
#include "game/view/map/NotePosition.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/view/map/Slots.h"
#include "runtime/events/PointerEvent.h"

namespace quarn {

namespace {

class StarCell : public SlotCell {
public:
    StarCell()
        : SlotCell("NotePosition_CellMC")
    {
        MovieClip* moon = clip().clip("moon");
        moon->setButtonMode(true);
        moon->addEventListener(PointerEvent::types().tap, {this, &StarCell::_onMoon});
    }

private:
    void show(const Star& star) override
    {
        SlotCell::show(star);
        // SlotCell::show() returns early for an empty slot, so the location is set here for both
        // cases, and an empty slot gets a blank.
        clip().text("locTxt")->setText(star.isEmpty() ? "" : star.getLocation().format());
    }

    void _onMoon(Event& tap)
    {
        // The moon lies inside the row. If the tap went on to the row, it could also pick it and
        // open the slot detail.
        tap.stopPropagation();
        if (Star* star = getItem())
            offerMoon(star);
    }
};

} // namespace

NotePosition::NotePosition()
    : Screen("NotePosition_MC", {{StarProxy::GETPOSSUCCESS, &NotePosition::_onLoaded},
                                 {StarProxy::DELETEPOSSUCCESS, &NotePosition::_onDeleted},
                                 {StarProxy::GETPOSFAILED, &NotePosition::showFailure},
                                 {StarProxy::DELETEPOSFAILED, &NotePosition::showFailure}})
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<StarCell>()))
    , m_page(Page::createPageOnStage(clip().child("page")))
{
    m_page->addStateChangedListener({this, &NotePosition::load});
    m_list->addSelectionChangedListener({this, &NotePosition::_onPick});
    m_list->setVerticalGap(5);
}

void NotePosition::load()
{
    Progress::open();
    Model::starProxy()->getPos(m_page->getIntValue());
}

void NotePosition::_onLoaded(const Notification& notification)
{
    Progress::close();
    const auto& [stars, totalPage] = *notification.body<PagedResult<Star>>();
    // Both controls are silenced. Otherwise the cleared selection could reach _onPick(), and a new
    // maximum that moves the page could start another load() from within this answer.
    const Silence quiet(m_list, m_page);
    m_list->setListData(stars);
    m_list->setSelectedIndex(-1);
    m_page->setMaximum(totalPage);
    clip().child("emptyTxt")->setVisible(stars.empty());
}

void NotePosition::_onDeleted()
{
    showOutcome("Map.DELETEPOSSUCCESS");
    // Asking again drops the deleted place from the list and lets later ones move up.
    Model::starProxy()->getPos(m_page->getIntValue());
}

void NotePosition::_onPick()
{
    // The FromBookmarks type makes the detail screen show its delete button in place of the add
    // button.
    if (Star* star = m_list->getSelectedItem().as<Star>())
        sendNotification(Constants::DO_MAPDETAIL, star, FromBookmarks);
}

} // namespace quarn
