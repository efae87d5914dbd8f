/*
 * Sweeps a place and lists the movements found there. The target comes with the opening
 * notification or from the fields; `_onSweep` puts it into a `Sense` transaction together with the
 * current location, and `_onSwept` fills the texts and the list from the answer. Results are
 * cleared at opening and at closing, so they do not carry over to the next visit.
 */
#include "game/view/battle/BattleSense.h"

#include "framework/easyui/ListCell.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/core/Star.h"
#include "game/view/battle/BattleUtils.h"

namespace quarn {

namespace {

// A row for one movement. Its time is written when the row is filled and follows no ticker event,
// so it does not count down by itself.
class SenseCell : public ListCell<BattleTransaction> {
public:
    SenseCell()
        : ListCell("Sense_CellMC")
    {}

    void reset() override
    {
        for (const char* name : {"startPlaceTxt", "endPlaceTxt", "stateTxt", "timeTxt"})
            clip().text(name)->setText("");
    }

private:
    void show(const BattleTransaction& movement) override
    {
        clip().text("startPlaceTxt")->setText(movement.getStartLoc().format());
        clip().text("endPlaceTxt")->setText(movement.getEndLoc().format());
        clip().text("stateTxt")->setText(movement.getStateName());
        clip().text("timeTxt")->setNumber(roundHalfUp(movement.getRemainTime() / 1000));
    }
};

} // namespace

BattleSense::BattleSense()
    : Screen("Sense_MC", {{BattleProxy::SENSESUCCESS, &BattleSense::_onSwept},
                          {BattleProxy::SENSEFAILED, &BattleSense::showFailure}})
    , m_target(clip())
    , m_senseList(DataList::createDataListOnStage(clip().child("senseList"), cellClass<SenseCell>()))
{
    button("senseBtn", {this, &BattleSense::_onSweep});
    m_senseList->setVerticalGap(4);
    m_target.show({});
    // A temporary `Sense` without a target is enough, because the calculator returns the fixed
    // price of 30000 for this kind whatever the place.
    field("hhTxt")->setNumber(BattleUtils::getBattleResult(*make<Sense>()).needHH);
}

void BattleSense::onOpen(const Notification& notification)
{
    // Clears the results but not the target fields: an opening without a `Location` or `Star`
    // keeps the target that was there.
    clearResult();
    if (const Location* place = notification.body<Location>())
        m_target.show(*place);
    else if (const Star* star = notification.body<Star>())
        m_target.show(star->getLocation());
}

void BattleSense::clearResult()
{
    for (const char* name : {"nameTxt", "locTxt", "countTxt", "percentTxt"})
        field(name)->setText("--");
    m_senseList->reset();
    clip().clip("hint")->gotoAndStop("unswept");
}

void BattleSense::_onSweep()
{
    const auto target = m_target.demand();
    // Leaves before the busy popup opens, since without a request no answer would come to close
    // it.
    if (!target)
        return;
    const auto sense = make<Sense>();
    sense->setStartLoc(ProxyUtils::getCurrentLocation().value_or(Location()));
    sense->setEndLoc(*target);
    Progress::open();
    Model::battleProxy()->sense(sense);
}

void BattleSense::_onSwept(const Notification& notification)
{
    Progress::close();
    const auto& [sense, movements] = *notification.body<SenseResult>();
    field("nameTxt")->setText(sense->getEndUser());
    field("locTxt")->setText(sense->getEndLoc().format());
    field("countTxt")->setNumber(sense->getCount());
    field("percentTxt")->setText(sense->getPercent());
    m_senseList->setListData(movements);
    // The hint goes from "unswept" to "quiet" when nothing moves there, or to "none" when the list
    // has rows to show.
    clip().clip("hint")->gotoAndStop(movements.empty() ? "quiet" : "none");
}

} // namespace quarn
