/*
 * Renders a score one channel at a time: notes are added into the channel's buffer, then the
 * reverb runs over that whole mix. Scaling waits until both channels are done, because they share
 * one peak, which keeps their balance. One default-seeded random generator runs through all notes,
 * so a score gives the same noise on every run.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double peakLevel = 0.8;
constexpr double bendTime = 0.04;
constexpr double shortestRamp = 0.002; // Anything quicker clicks.
constexpr double fadeTime = 0.5;

double envelope(const Voice& voice, const Note& note, double time)
{
    const double rise = std::min(1.0, time / std::max(voice.attack, shortestRamp));
    // Stays at 1 until the note's length has passed, then drops to 0 over the release.
    const double fall = std::clamp(1 - (time - note.length) / std::max(voice.release, shortestRamp), 0.0, 1.0);
    return rise * fall * fall * (voice.decay > 0 ? std::exp(-time / voice.decay) : 1);
}

/// `side` is -1 for the left channel and 1 for the right.
void play(const Voice& voice, const Note& note, int side, std::minstd_rand& random, std::vector<float>& samples)
{
    // The root keeps the power constant across the pan: a centred voice gets about 0.71 on each
    // side.
    const double gain = voice.level * std::sqrt(std::clamp((1 + side * voice.pan) / 2, 0.0, 1.0));
    const auto first = size_t(note.start * sampleRate);
    const auto last = std::min(samples.size(), size_t((note.start + note.length + voice.release) * sampleRate));
    double phase = 0;
    for (size_t i = first; i < last; ++i) {
        const double time = double(i - first) / sampleRate;
        // A chorus of 10 shifts the sides by 0.05 semitones in opposite directions, so they end up
        // 10 cents apart.
        const double semitones = voice.bend * std::exp(-time / bendTime) + side * voice.chorus / 200;
        const double hertz = note.hertz * std::exp2(semitones / 12);
        // The pitch moves during a bend, so the phase has to be summed sample by sample.
        phase += 2 * std::numbers::pi * hertz / sampleRate;
        double value = voice.noise * (2.0 * double(random()) / double(random.max()) - 1);
        // Partials at or above half the sample rate would alias. At 5000 Hz only the first four
        // can sound.
        for (size_t n = 1; n <= voice.partials.size() && double(n) * hertz < sampleRate / 2.0; ++n)
            value += voice.partials[n - 1] * std::sin(double(n) * phase);
        samples[i] += float(gain * envelope(voice, note, time) * value);
    }
}

/// A hall made of damped echoes whose delays share no factor.
void reverberate(std::vector<float>& samples, double amount, size_t spread)
{
    constexpr std::array<size_t, 6> delays{1559, 1907, 2297, 2741, 3203, 3779};
    // Each line is fed from this copy, so no echo line picks up the output of the one before.
    const std::vector<float> dry = samples;
    for (const size_t base : delays) {
        std::vector<float> line(base + spread);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Holds what was written one full delay ago, until it is overwritten below.
            float& slot = line[i % line.size()];
            damped += 0.4f * (slot - damped);
            samples[i] += float(amount / 2) * damped;
            slot = dry[i] + 0.78f * damped;
        }
    }
}

} // namespace

Stereo synthesise(const Score& score)
{
    Stereo sound;
    std::minstd_rand random;
    // Starts above zero so that a silent score doesn't divide by zero.
    float peak = 1e-6f;
    for (const int channel : {0, 1}) {
        auto& samples = sound[channel];
        samples.resize(size_t(score.seconds * sampleRate));
        for (const Voice& voice : score.voices)
            for (const Note& note : voice.notes)
                play(voice, note, 2 * channel - 1, random, samples);
        reverberate(samples, score.reverb, 24 * channel);
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
    }
    for (auto& samples : sound)
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] *= float(peakLevel / peak * std::min(1.0, double(samples.size() - i) / (fadeTime * sampleRate)));
    return sound;
}

} // namespace bake
