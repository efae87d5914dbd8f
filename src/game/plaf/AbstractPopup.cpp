/*
 * Centres a popup on the stage and keeps a stage-sized veil directly beneath it. The veil follows
 * the stage events, so it comes and goes with the popup.
 */
#include "game/plaf/AbstractPopup.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace quarn {

AbstractPopup::AbstractPopup(double opacity)
{
    m_veil->setName("veil");
    m_veil->addChild(make<Shape>(1, 1, Color{0x000000, opacity}));
    addEventListener(Event::ADDED_TO_STAGE, {this, &AbstractPopup::placeVeil});
    addEventListener(Event::REMOVED_FROM_STAGE, {m_veil, &Sprite::removeFromParent});
}

void AbstractPopup::open()
{
    Stage& stage = Stage::instance();
    // The content must be laid out first, because the centring below reads its size.
    paintContent();
    setPosition(toInt((stage.stageWidth() - width()) / 2), toInt((stage.stageHeight() - height()) / 2));
    stage.addChild(this);
    placeVeil();
    dispatchEvent(Event(OPEN));
}

void AbstractPopup::close()
{
    if (!isOnStage())
        return;
    // Removal may drop the last reference, and the popup must outlive the dispatch of `CLOSE`.
    const Ref<AbstractPopup> pinned = this;
    removeFromParent();
    dispatchEvent(Event(CLOSE));
}

void AbstractPopup::destroy()
{
    clearContent();
    removeChildren();
    close();
}

void AbstractPopup::placeVeil()
{
    Stage& stage = Stage::instance();
    // Taken out before the index is read: with the veil at 3 and the popup at 4, the popup drops
    // to 3, and the veil goes back in at 3 beneath it.
    m_veil->removeFromParent();
    m_veil->setWidth(stage.stageWidth());
    m_veil->setHeight(stage.stageHeight());
    stage.addChildAt(m_veil, stage.getChildIndex(this));
}

} // namespace quarn
