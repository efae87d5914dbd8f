/*
 * Turns a clip into a tappable figure whose look follows the kind and state of its facility.
 * setData hides everything first and then shows what applies: units when there are some, research
 * once it has a level, buildings even when unbuilt. Presses change the frame for units and
 * research, and a tap opens the facility's detail.
 */
#include "game/view/main/Cell.h"

#include "game/model/core/facility/Army.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Tech.h"
#include "game/tools/Facilities.h"
#include "game/view/common/Presses.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn::base {

namespace {

// Tier 2 of nation 3 gives "l2_3"; without a nation it is "l2".
std::string frameLabelOf(const Army& unit)
{
    const std::string tier = concat('l', unit.getLevel()->getTier());
    return unit.getNation() ? concat(tier, '_', unit.getNation()->getID()) : tier;
}

} // namespace

Cell::Cell(MovieClip* mc)
    : m_clip(mc)
    , m_caption(as<Sprite>(mc->getChildByName("txt")))
{
    // The count so far is the next index, so "aniMC0", "aniMC1" and so on are taken up to the
    // first gap in the numbering.
    while (auto* animation = as<MovieClip>(mc->getChildByName(concat("aniMC", m_animations.size()))))
        m_animations.push_back(BmpMovieClip::createMCOnStage(animation));
    if (m_caption)
        m_caption->setVisible(false);
    mc->setButtonMode(true);
    listenToPresses(*mc, {this, &Cell::_onPress}, {this, [this] { showPressed(false); }},
                    {this, [this] { openDetailOf(m_facility, "removeAll"); }});
}

void Cell::setData(Facility* facility)
{
    reset();
    // Must be set before showPressed, which reads it to choose the frame.
    m_facility = facility;
    if (const auto* unit = as<Army>(facility)) {
        m_clip->setVisible(unit->getAmount() > 0);
        showPressed(false);
    } else if (const auto* tech = as<Tech>(facility)) {
        m_clip->setVisible(tech->getLevel() > 0);
    } else if (const auto* building = as<Building>(facility)) {
        const bool isBuilt = building->getLevel() > 0;
        m_clip->setVisible(true);
        // Frame 1 is the unbuilt site, which shows neither animations nor caption.
        m_clip->gotoAndStop(isBuilt ? 2 : 1);
        if (!isBuilt)
            return;
        for (BmpMovieClip* animation : m_animations) {
            m_clip->addChild(animation);
            animation->play();
        }
        if (m_caption) {
            m_caption->setVisible(true);
            m_caption->text("nameTxt")->setText(concat(building->getName(), " Lv:", building->getLevel()));
        }
    }
}

void Cell::reset()
{
    m_clip->setVisible(false);
    for (BmpMovieClip* animation : m_animations)
        animation->removeFromParent();
    if (m_caption)
        m_caption->setVisible(false);
}

void Cell::showPressed(bool pressed)
{
    if (as<Tech>(m_facility)) {
        m_clip->gotoAndStop(pressed ? 2 : 1);
    } else if (const auto* unit = as<Army>(m_facility)) {
        const std::string label = frameLabelOf(*unit);
        m_clip->gotoAndStop(label);
        // The pressed look is the frame after the labelled one. The check keeps the clip from
        // stepping on when it did not land on that label.
        if (pressed && m_clip->currentFrameLabel() == label)
            m_clip->nextFrame();
    }
}

void Cell::_onPress()
{
    // Adding a child again moves it to the front, so the pressed figure is drawn over its
    // neighbours.
    if (Sprite* scene = m_clip->parent())
        scene->addChild(m_clip);
    showPressed(true);
}

} // namespace quarn::base
