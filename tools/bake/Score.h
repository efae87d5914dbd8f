#pragma once

#include "Source.h"

namespace bake {

struct Note {
    double start;  ///< Seconds.
    double length; ///< Seconds until the key is let go.
    double hertz;
};

/// One instrument and what it plays. Times are seconds.
struct Voice {
    std::vector<double> partials; ///< Loudness of each harmonic.
    double attack;
    double decay; ///< Time constant of dying away while held; 0 sustains.
    double release;
    double chorus; ///< Cents by which the left and right channels are tuned apart.
    double bend;   ///< Semitones above its pitch from which a note falls.
    double noise;
    double level;
    double pan; ///< -1 left to 1 right.
    std::vector<Note> notes;
};

/// A piece of music as read from a `<score>`.
struct Score {
    explicit Score(const Node& root);

    double seconds;
    double reverb;
    std::vector<Voice> voices;
};

} // namespace bake
