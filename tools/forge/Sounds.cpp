#include "tools/forge/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace forge {

namespace {

constexpr double kTau = 6.283185307179586;

// Fixed-seed white noise in [-1, 1].
struct Noise {
    std::uint32_t state = 0x2545F491u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2 - 1;
    }
};

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Converts to 16 bit at a fixed peak; short fades at both ends pin the first and
// last samples to zero whatever the voices did.
Sound Finish(std::vector<double> mix, double peak = 0.8) {
    double top = 1e-9;
    for (double v : mix) {
        top = std::max(top, std::abs(v));
    }
    const size_t fade = std::min<size_t>(mix.size() / 4, kSampleRate / 500);
    Sound s;
    s.sampleRate = kSampleRate;
    s.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double g = peak / top;
        if (i < fade) {
            g *= static_cast<double>(i) / fade;
        }
        if (mix.size() - 1 - i < fade) {
            g *= static_cast<double>(mix.size() - 1 - i) / fade;
        }
        s.samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * g * 32767.0));
    }
    return s;
}

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<size_t>(seconds * kSampleRate), 0.0);
}

// Bell-like tone: two partials with exponential decay.
void Bell(std::vector<double>& mix, double start, double freq, double decay, double amp) {
    const size_t begin = static_cast<size_t>(start * kSampleRate);
    for (size_t i = begin; i < mix.size(); ++i) {
        const double t = static_cast<double>(i - begin) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t / decay);
        mix[i] += amp * env *
                  (std::sin(kTau * freq * t) + 0.35 * std::sin(kTau * 2 * freq * t) +
                   0.12 * std::sin(kTau * 3.01 * freq * t) * std::exp(-t / 0.1));
    }
}

Sound Click() {
    std::vector<double> mix = Silence(0.05);
    Noise n;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        mix[i] = std::sin(kTau * 1750 * t) * std::exp(-t / 0.008) +
                 0.3 * n.Next() * std::exp(-t / 0.002);
    }
    return Finish(mix, 0.6);
}

// A card sliding off the pile: band-limited noise with a fast swell and decay.
Sound Deal() {
    std::vector<double> mix = Silence(0.09);
    Noise n;
    double low = 0, lower = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        low += 0.35 * (n.Next() - low);
        lower += 0.05 * (low - lower);
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.025);
        mix[i] = (low - lower) * env;
    }
    return Finish(mix, 0.55);
}

// A card landing on another: a soft low knock under a short paper snap.
Sound Drop() {
    std::vector<double> mix = Silence(0.14);
    Noise n;
    double low = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        low += 0.5 * (n.Next() - low);
        const double knock = std::sin(kTau * (170 - 200 * t) * t) * std::exp(-t / 0.03);
        const double snap = low * std::exp(-t / 0.006);
        mix[i] = std::min(1.0, t / 0.002) * (0.9 * knock + 0.6 * snap);
    }
    return Finish(mix, 0.7);
}

// Rising major arpeggio ending on a held chord.
Sound Win() {
    std::vector<double> mix = Silence(1.6);
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Bell(mix, i * 0.11, Note(notes[i]), 0.35 + i * 0.1, 0.5);
    }
    Bell(mix, 0.5, Note(3), 0.5, 0.3);
    Bell(mix, 0.5, Note(10), 0.5, 0.3);
    return Finish(mix);
}

// Falling minor line, slower and darker.
Sound Lose() {
    std::vector<double> mix = Silence(1.5);
    const int notes[] = {-2, -6, -9, -14};  // G4 Eb4 C4 G3
    for (int i = 0; i < 4; ++i) {
        Bell(mix, i * 0.2, Note(notes[i]), 0.25 + i * 0.12, 0.5);
    }
    return Finish(mix);
}

}  // namespace

Sound Effect(int index) {
    switch (index) {
        case 0:
            return Click();
        case 1:
            return Deal();
        case 2:
            return Drop();
        case 3:
            return Win();
        default:
            return Lose();
    }
}

namespace {

// One chord per bar, four seconds each: I vi IV V, with a ii in the second pass.
struct Chord {
    int root;      // bass note, semitones from A4
    int tones[4];  // chord tones for pad and arpeggio
};

constexpr Chord kProgression[8] = {
    {-21, {-9, -5, -2, 2}},      // Cmaj7: C E G B
    {-24, {-12, -9, -5, -2}},    // Am7: A C E G
    {-28, {-16, -12, -9, -5}},   // Fmaj7: F A C E
    {-26, {-14, -10, -7, -4}},   // G7: G B D F
    {-21, {-9, -5, -2, 2}},      // Cmaj7
    {-31, {-19, -16, -12, -9}},  // Dm7: D F A C
    {-28, {-16, -12, -9, -5}},   // Fmaj7
    {-26, {-14, -10, -7, -4}},   // G7
};

constexpr double kBar = 4.0;

// Sine oscillator by rotation: one complex multiply per sample instead of a
// sin() call keeps a minute of music quick to render.
struct Osc {
    double c = 1, s = 0, dc, ds;
    explicit Osc(double freq)
        : dc(std::cos(kTau * freq / kSampleRate)), ds(std::sin(kTau * freq / kSampleRate)) {}
    double Next() {
        const double out = s;
        const double nc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = nc;
        return out;
    }
};

// Warm pad: slightly detuned pair with a slow swell and release that ends at `end`.
void Pad(std::vector<double>& mix, double start, double end, double freq, double amp) {
    const size_t a = static_cast<size_t>(start * kSampleRate);
    const size_t b = std::min(mix.size(), static_cast<size_t>(end * kSampleRate));
    const double len = end - start;
    Osc up(freq * 1.002), down(freq * 0.998), octave(freq * 2);
    for (size_t i = a; i < b; ++i) {
        const double t = static_cast<double>(i - a) / kSampleRate;
        const double env = std::min({1.0, t / 0.6, (len - t) / 0.9});
        const double v = up.Next() + down.Next() + 0.25 * octave.Next();
        mix[i] += amp * std::max(0.0, env) * v;
    }
}

// Plucked note with a natural decay, faded to zero by `end`.
void Pluck(std::vector<double>& mix, double start, double end, double freq, double amp) {
    const size_t a = static_cast<size_t>(start * kSampleRate);
    const size_t b = std::min(mix.size(), static_cast<size_t>(end * kSampleRate));
    const double len = end - start;
    for (size_t i = a; i < b; ++i) {
        const double t = static_cast<double>(i - a) / kSampleRate;
        const double env = std::min({1.0, t / 0.003, (len - t) / 0.05}) * std::exp(-t / 0.45);
        const double v =
            std::sin(kTau * freq * t) + 0.4 * std::sin(kTau * 2 * freq * t) * std::exp(-t / 0.12);
        mix[i] += amp * std::max(0.0, env) * v;
    }
}

}  // namespace

Sound Music() {
    const double total = kMusicSeconds;
    std::vector<double> mix = Silence(total);
    const int bars = static_cast<int>(total / kBar);
    // Arpeggio pattern over the four chord tones, eighth notes at 120 bpm.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = kProgression[bar % 8];
        const double t0 = bar * kBar;
        // Every voice ends by the loop's end, so the last sample is silence.
        const double padEnd = std::min(total, t0 + kBar + 0.7);
        for (int tone : c.tones) {
            Pad(mix, t0, padEnd, Note(tone), 0.05);
        }
        Pad(mix, t0, padEnd, Note(c.root), 0.09);
        for (int step = 0; step < 8; ++step) {
            const double s = t0 + step * 0.5;
            const int tone = c.tones[pattern[step]] + 12;
            Pluck(mix, s, std::min(total, s + 1.2), Note(tone), step == 0 ? 0.2 : 0.14);
        }
        // The second half adds a high line on chord tones, so the minute does not
        // repeat itself exactly.
        if (bar >= bars / 2) {
            for (int half = 0; half < 2; ++half) {
                const double s = t0 + half * 2.0;
                const int tone = c.tones[(bar + half * 2) % 4] + 24;
                Pluck(mix, s, std::min(total, s + 1.9), Note(tone), 0.09);
            }
        }
    }
    return Finish(mix, 0.7);
}

}  // namespace forge
