#pragma once

#include "game/model/core/Nebula.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

/// The large picture of a map page's nebula, which acts as one button.
class MainNebulaCell {
public:
    MainNebulaCell(MovieClip* clip, const Listener& onTap);

    /// Null blanks the cell.
    void setNebula(Nebula* nebula);
    Nebula* getNebula() const { return m_nebula; }

private:
    Ref<MovieClip> m_clip;
    Ref<Nebula> m_nebula;
};

} // namespace quarn
