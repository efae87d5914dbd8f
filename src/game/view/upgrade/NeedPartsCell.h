#pragma once

#include "framework/easyui/utils/LoadIcon.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

class ArmyParts;

/// One part that a refit or a strengthening needs, against what the first bag cell with that part holds.
class NeedPartsCell {
public:
    explicit NeedPartsCell(MovieClip* mc);

    /// The part's amount is the number needed. Null hides the cell.
    void setParts(const ArmyParts* parts);
    void reset();

    /// A hidden cell needs nothing.
    bool isSuccess() const { return !m_isShort; }

private:
    Ref<MovieClip> m_clip;
    Ref<LoadIcon> m_icon;
    bool m_isShort = false;
};

} // namespace quarn
