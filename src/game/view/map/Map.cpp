/*
 * Shows one star system as a list of slots, chosen by two coordinate steppers. onOpen() and
 * _onStep() both go through load(), which opens the progress display and asks StarProxy for the
 * system. The answer comes back as a notification to _onLoaded(), which fills the list. A pick
 * then sends the slot's Star on to the detail screen.
 */
#include "game/view/map/Map.h"

#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/map/Slots.h"

namespace quarn {

namespace {

constexpr int PirateSlot = 6;
/// With the row's height this makes the pitch of 85, by which the tutorial places its pointer.
constexpr int RowGap = 5;

class StarCell : public SlotCell {
public:
    StarCell()
        : SlotCell("Map_CellMC")
    {}

private:
    void show(const Star& star) override
    {
        SlotCell::show(star);
        // Cell indexes count from 0 and slots from 1, as do the frames of "id". The cell with
        // index 5 is therefore slot 6, which is registered for lookup by name.
        const int slot = getCellIndex() + 1;
        clip().clip("id")->gotoAndStop(slot);
        if (slot == PirateSlot)
            DisplayObjectMap::addDisplayObject("Map.haidao", &clip());
    }
};

Ref<IntNumericStepper> adoptStepper(DisplayObject* placed, int minimum, int maximum)
{
    return IntNumericStepper::createIntNumericStepperOnStage(placed, minimum, minimum, maximum);
}

} // namespace

Map::Map()
    : Screen("Map_MC", {{StarProxy::GETSTARCOMPLETED, &Map::_onLoaded}, {StarProxy::GETSTARFAILED, &Map::showFailure}})
    , m_xInput(adoptStepper(clip().child("xInput"), Constants::MIN_X, Constants::MAX_X))
    , m_yInput(adoptStepper(clip().child("yInput"), Constants::MIN_Y, Constants::MAX_Y))
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<StarCell>()))
{
    m_xInput->addStateChangedListener({this, &Map::_onStep});
    m_yInput->addStateChangedListener({this, &Map::_onStep});
    m_list->addSelectionChangedListener({this, &Map::_onPick});
    m_list->setVerticalGap(RowGap);
    buttonTo("coverBtn", Constants::DO_COVERSTAR);
    DisplayObjectMap::addDisplayObject("Map.mc", &clip());
}

void Map::onOpen(const Notification& notification)
{
    // The body's Location comes first, then the commander's current one, and 1, 1 if there is
    // neither.
    const Location place = notification.getBody().valueOr(ProxyUtils::getCurrentLocation().value_or(Location(1, 1)));
    load(place.getX(), place.getY());
    // The system has been asked for already. Without the silence each setValue() could run
    // _onStep() and load again, the first time with the new x and the old y.
    const Silence quiet(m_xInput, m_yInput);
    m_xInput->setValue(place.getX());
    m_yInput->setValue(place.getY());
}

void Map::load(int x, int y)
{
    Progress::open();
    Model::starProxy()->doStarMap(x, y);
}

void Map::_onStep()
{
    const int x = m_xInput->getIntValue();
    const int y = m_yInput->getIntValue();
    // A zero in either coordinate gets a message, and no request is sent.
    if (x == 0 || y == 0)
        return showMessage("Map.LOCATIONERROR");
    load(x, y);
}

void Map::_onLoaded(const Notification& notification)
{
    Progress::close();
    // Neither the new data nor the clearing of the selection may count as a pick. Clearing it lets
    // the same row be picked again in the next system.
    const Silence quiet(m_list);
    m_list->setListData(*notification.body<std::vector<Ref<Star>>>());
    m_list->setSelectedIndex(-1);
}

void Map::_onPick()
{
    // With no row selected there is no Star, and nothing is sent.
    if (Star* star = m_list->getSelectedItem().as<Star>())
        sendNotification(Constants::DO_MAPDETAIL, star);
}

} // namespace quarn
