/*
 * Shows one nebula, or none, on a clip that is already placed. The constructor makes the clip
 * pressable and calls setNebula() with null, so the empty look and later changes take the same
 * path.
 */
#include "game/view/nebula/MainNebulaCell.h"

#include "game/view/common/Marks.h"
#include "game/view/common/Presses.h"
#include "game/view/nebula/NebulaLooks.h"
#include "runtime/text/TextField.h"

namespace quarn {

MainNebulaCell::MainNebulaCell(MovieClip* clip, const Listener& onTap)
    : m_clip(clip)
{
    makePressable(*clip, onTap);
    setNebula(nullptr);
}

void MainNebulaCell::setNebula(Nebula* nebula)
{
    m_nebula = nebula;
    m_clip->text("nameTxt")->setText(nameOf(nebula));
    m_clip->text("legionTxt")->setText(nebula ? nebula->getOccupyState() : "");
    showNebulaPicture(m_clip->clip("ani"), nebula);
    m_clip->child("marks")->setVisible(nebula != nullptr);
    // Without a nebula the marks keep their old contents, which do not show because their parent
    // clip is hidden.
    if (nebula) {
        showNation(m_clip->clip("marks/nationIcon"), nebula->getNation());
        showStateColor(m_clip->clip("marks/state"), *nebula);
        m_clip->text("marks/stateTxt")->setText(nameOrDashes(nebula->getState()));
    }
}

} // namespace quarn
