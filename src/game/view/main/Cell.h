#pragma once

#include "framework/bmp/BmpMovieClip.h"
#include "game/model/core/facility/Facility.h"
#include "runtime/display/MovieClip.h"

namespace quarn::base {

/// A figure of the base scene that stands for one facility. A tap on it opens that facility's detail screen.
class Cell : public Object {
public:
    explicit Cell(MovieClip* mc);

    void setData(Facility* facility);

private:
    void reset();
    void showPressed(bool pressed);
    void _onPress();

    Ref<MovieClip> m_clip;
    Ref<Facility> m_facility;
    std::vector<Ref<BmpMovieClip>> m_animations;
    /// Only buildings have one.
    Ref<Sprite> m_caption;
};

} // namespace quarn::base
