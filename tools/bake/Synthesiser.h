#pragma once

#include "Score.h"

#include <array>

namespace bake {

constexpr int sampleRate = 44100;

/// Left and right samples between -1 and 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score by adding up sine waves. The result is brought to a fixed peak and ends in silence.
Stereo synthesise(const Score& score);

} // namespace bake
