/*
 * Switches an animation on and off by adding it to its parent or removing it.
 */
#include "game/view/common/Badge.h"

#include "runtime/display/MovieClip.h"

namespace quarn {

Badge::Badge(MovieClip* placed)
    : m_parent(placed->parent())
    , m_animation(BmpMovieClip::createMCOnStage(placed))
{
    setLit(false);
}

void Badge::setLit(bool lit) const
{
    // Adding it again when lit brings it back to the top. Once the parent is gone, lighting only
    // takes the animation off.
    if (lit && m_parent) {
        m_parent->addChild(m_animation);
        m_animation->gotoAndPlay(1);
    } else {
        m_animation->removeFromParent();
    }
}

} // namespace quarn
