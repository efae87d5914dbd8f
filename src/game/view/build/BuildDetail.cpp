/*
 * Shows a building or technology either with its running job and a countdown or with the needs of
 * its next level. onOpen stores the facility and writes what does not depend on the level; show
 * then resets the rest, looks for a job, picks showJob or showNeeds and requests the level table,
 * which _onLevels fills in. A completed login or refresh goes through show again, so the choice
 * between job and needs is made anew.
 */
#include "game/view/build/BuildDetail.h"

#include "framework/easyui/utils/LoadIcon.h"
#include "framework/utils/CommUtils.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/BuildingProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/TechProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/tools/Facilities.h"
#include "game/tools/TickerViewer.h"
#include "game/view/build/Jobs.h"

namespace quarn {

namespace {

// The fields of the table count from 0, so the level column runs from "lv0" to "lv4".
constexpr std::size_t TableRows = 5;

} // namespace

BuildDetail::BuildDetail()
    : Screen("Build_DetailMC", {{LoginProxy::DOLOGINCOMPLETED, &BuildDetail::show},
                                {LoginProxy::GETREFRESHCOMPLETED, &BuildDetail::show},
                                {BuildingProxy::GETINFOCOMPLETED, &BuildDetail::_onLevels},
                                {TechProxy::GETINFOCOMPLETED, &BuildDetail::_onLevels},
                                {BuildingProxy::DESTROYSUCCESS, [] { showOutcome("Build.DESTROYSUCCESS"); }},
                                {BuildRowProxy::ROWSUCCESS, &BuildDetail::finish},
                                {BuildingProxy::GETINFOFAILED, &BuildDetail::showFailure},
                                {TechProxy::GETINFOFAILED, &BuildDetail::showFailure},
                                {BuildingProxy::DESTROYFAILED, &BuildDetail::showFailure},
                                {BuildRowProxy::ROWFAILED, &BuildDetail::showFailure},
                                {BuildRowProxy::CANCELFAILED, &BuildDetail::showFailure}})
    , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
    , m_needs(*clip().clip("needs"), 0xFFFFFF)
    , m_updateBtn(button("updateBtn", {this, &BuildDetail::_onUpdate}))
    , m_destroyBtn(button("destroyBtn", {this, [this] { sendNotification(Constants::DO_CHINA, m_facility); }}))
    , m_speedBtn(button("speedBtn", {this, [this] { sendNotification(Constants::DO_SPEED, m_job); }}))
    , m_cancelBtn(button("cancelBtn", {this, &BuildDetail::_onCancel}))
{
    DisplayObjectMap::addDisplayObject("Build.updateBtn", m_updateBtn);
    DisplayObjectMap::addDisplayObject("Build.BuildDetail", &clip());
    reset();
}

BuildDetail::~BuildDetail() = default;

void BuildDetail::onOpen(const Notification& notification)
{
    m_facility = notification.body<LeveledFacility>();
    if (!m_facility)
        return close();
    field("nameTxt")->setText(m_facility->getName());
    field("descTxt")->setText(m_facility->getDescription());
    m_icon->clear();
    m_icon->load(iconPathOf(m_facility, "78"));
    // Only a building has the demolish button beside it.
    m_updateBtn->setX(as<Building>(m_facility) ? 186 : 261);
    // _onLevels closes this once the table requested by show has arrived. It is opened here and
    // not in show, so a reload updates the screen without it.
    Progress::open();
    show();
}

// Hides everything that showJob and showNeeds can turn on, so each of them has to show only its
// own parts. m_facility is kept, because show calls this first and then reads it.
void BuildDetail::reset()
{
    // The countdown goes before the job it was created for.
    m_countdown = nullptr;
    m_job = nullptr;
    for (Button* button : {m_updateBtn, m_destroyBtn, m_speedBtn, m_cancelBtn})
        button->setVisible(false);
    clip().child("maxTxt")->setVisible(false);
    clip().child("job")->setVisible(false);
    m_needs.clear();
    showLevels({});
}

void BuildDetail::show()
{
    reset();
    field("lvTxt")->setNumber(m_facility->getLevel());
    // At the maximum m_job stays null from reset, so showNeeds runs and shows the maximum label.
    if (!m_facility->isMaximum())
        m_job = findJob(m_facility);
    m_job ? showJob() : showNeeds();

    if (auto* building = as<Building>(m_facility))
        Model::buildingProxy()->getInfo(building);
    else
        Model::techProxy()->getInfo(as<Tech>(m_facility));
}

void BuildDetail::showJob()
{
    clip().child("job")->setVisible(true);
    m_speedBtn->setVisible(true);
    m_cancelBtn->setVisible(true);
    TextField* timeTxt = field("job/timeTxt");
    // The callback copies the field's pointer, because it runs after this method has returned.
    m_countdown = TickerViewer::create(timeTxt, m_job, {this, [timeTxt] { timeTxt->setText("--:--:--"); }});
}

void BuildDetail::showNeeds()
{
    const bool isBuilding = as<Building>(m_facility);
    const bool isMaximum = m_facility->isMaximum();
    clip().child("maxTxt")->setVisible(isMaximum);
    // At the maximum there is no next level to list needs for, so the panel stays as reset cleared
    // it.
    if (!isMaximum)
        m_needs.show(*m_facility, {AssertType::BUILDING, isBuilding ? AssertType::HASMOON : AssertType::TECH});
    m_updateBtn->setVisible(true);
    m_updateBtn->setEnabled(m_needs.isUnlocked());
    m_destroyBtn->setVisible(isBuilding);
    // At level 0 there is nothing to demolish, so a building's button is visible but disabled;
    // from level 1 on it works.
    m_destroyBtn->setEnabled(isMaximum || m_facility->getLevel() > 0);
}

// Writes all five rows on each call. Three levels fill rows 0 to 2 and blank rows 3 and 4, an
// empty span clears the table, and levels past the fifth are ignored.
void BuildDetail::showLevels(std::span<const LevelInfo> levels)
{
    for (std::size_t row = 0; row < TableRows; ++row) {
        const bool isListed = row < levels.size();
        // The default stands in for a missing row, so levels is not read past its end.
        const LevelInfo level = isListed ? levels[row] : LevelInfo();
        const auto fill = [&](std::string_view column, const std::string& text) {
            field(concat(column, row))->setText(isListed ? text : "");
        };
        fill("lv", toText(level.level));
        fill("m", toText(level.metal));
        fill("c", toText(level.crystal));
        fill("h", toText(level.hh));
        fill("t", CommUtils::formatTime(level.time));
        fill("ef", level.other);
    }
}

void BuildDetail::_onLevels()
{
    Progress::close();
    showLevels(m_facility->getInfo());
}

void BuildDetail::_onUpdate()
{
    // A shortage sends DO_BUYASSETS in place of the order, and the button stays visible for
    // another try.
    if (m_needs.isShort())
        return sendNotification(Constants::DO_BUYASSETS);
    // Hidden before the order goes out, so a second click cannot order the level twice. showNeeds
    // brings it back if a later show finds no job.
    m_updateBtn->setVisible(false);
    orderJob(m_facility);
}

void BuildDetail::_onCancel()
{
    // m_job is read when the player confirms, not when the question opens. A reload in between may
    // have replaced or cleared it, and cancelJob ignores null.
    confirmCancel({this, [this] { cancelJob(m_job); }});
}

} // namespace quarn
