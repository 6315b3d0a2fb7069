// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

constexpr double kRate = 44100.0;
constexpr double kTwoPi = 6.283185307179586;

// Seconds are rounded to the nearest sample count. For example, 0.045 s gives 1984.5, and lround
// rounds that away from zero to 1985.
size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

double Peak(const Signal& signal) {
    double peak = 0;
    for (double value : signal) peak = std::max(peak, std::abs(value));
    return peak;
}

double Rms(const Signal& signal) {
    double sum = 0;
    for (double value : signal) sum += value * value;
    // An empty signal returns 0 rather than dividing by zero.
    return signal.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

// Converts dB to an amplitude ratio. For example, -17 dB gives 10^-0.85, about 0.141.
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

// The envelope's length alone sets the sample count. Sample i is the envelope times the voice at t
// = i / 44100.
template <typename Voice>
Signal Render(const Envelope& envelope, Voice voice) {
    Signal out(SampleCount(envelope.length));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = envelope.At(t) * voice(t);
    }
    return out;
}

}  // namespace

// The level is 0 outside [0, length). A raised-cosine attack climbs from 0 to 1, then an
// exponential decay with time constant decay applies; a decay of 0 means a flat sustain. For
// example, with attack 0.01, t = 0.005 gives 0.5.
double Envelope::At(double t) const {
    if (t < 0 || t >= length) return 0.0;
    double level = 1.0;
    if (t < attack) level = 0.5 - 0.5 * std::cos(M_PI * t / attack);
    if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    // The release multiplies the level rather than replacing it, so on a very short envelope it
    // overlaps the attack.
    if (untilEnd < release) level *= 0.5 - 0.5 * std::cos(M_PI * untilEnd / release);
    return level;
}

Signal Silence(double length) { return Signal(SampleCount(length), 0.0); }

// Grows mix, starting from empty if need be, so the part fits at its start offset. Parts add
// together, so overlapping parts can exceed 1 until ToPcm scales the result.
void MixAt(Signal& mix, const Signal& part, double start, double gain) {
    const size_t offset = SampleCount(start);
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += gain * part[i];
}

Signal Additive(double frequency, const std::vector<Partial>& partials, const Envelope& envelope) {
    return Render(envelope, [&](double t) {
        double sum = 0;
        for (const Partial& partial : partials) {
            // A partial that fades faster than the envelope dims its brightness over time.
            const double extraFade =
                envelope.decay > 0 ? std::exp(-t * (partial.fasterDecay - 1.0) / envelope.decay) : 1.0;
            sum += partial.amplitude * extraFade * std::sin(kTwoPi * frequency * partial.ratio * t);
        }
        return sum;
    });
}

Signal Fm(double frequency, const FmVoice& voice, const Envelope& envelope) {
    return Render(envelope, [&](double t) {
        // The modulation index starts at indexStart when t = 0 and glides exponentially toward
        // indexEnd with time constant indexDecay.
        const double index = voice.indexEnd + (voice.indexStart - voice.indexEnd) * std::exp(-t / voice.indexDecay);
        return std::sin(kTwoPi * frequency * t + index * std::sin(kTwoPi * frequency * voice.ratio * t));
    });
}

Signal Sweep(double from, double to, double glide, const Envelope& envelope) {
    Signal out(SampleCount(envelope.length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double frequency = to + (from - to) * std::exp(-t / glide);
        out[i] = envelope.At(t) * std::sin(phase);
        // The phase is accumulated sample by sample because the frequency changes over time.
        // Evaluating sin(2 pi f(t) t) directly would sound a different pitch from f(t).
        phase += kTwoPi * frequency / kRate;
    }
    return out;
}

Signal Sawtooth(double frequency, double ceiling, const Envelope& envelope) {
    // Only harmonics below the ceiling are summed. For example, 98 Hz with a 3500 Hz ceiling uses
    // 35 of them, at 1/n amplitudes. max(1, ...) keeps at least the fundamental.
    const int harmonics = std::max(1, static_cast<int>(ceiling / frequency));
    return Render(envelope, [&](double t) {
        double sum = 0;
        for (int n = 1; n <= harmonics; ++n) sum += std::sin(kTwoPi * frequency * n * t) / n;
        return sum;
    });
}

Signal Hiss(uint64_t seed, double cutoffStart, double cutoffEnd, const Envelope& envelope) {
    Signal out(SampleCount(envelope.length));
    uint64_t state = seed;
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2^52 lie in [0, 2), so subtracting 1 gives white noise in
        // [-1, 1).
        const double white = static_cast<double>(state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
        const double cutoff = cutoffEnd + (cutoffStart - cutoffEnd) * std::exp(-t / 0.15);
        // One-pole low-pass coefficient. As the cutoff glides down with a 0.15 s time constant,
        // the noise grows duller.
        const double smoothing = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
        low += smoothing * (white - low);
        out[i] = envelope.At(t) * low;
    }
    return out;
}

void Tremolo(Signal& signal, double rate, double depth) {
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The gain swings between 1 - depth and 1. For example, depth 0.45 moves it between 0.55
        // and 1.
        signal[i] *= 1.0 - depth + depth * (0.5 + 0.5 * std::sin(kTwoPi * rate * t));
    }
}

void Saturate(Signal& signal, double drive) {
    const double peak = Peak(signal);
    if (peak <= 0) return;
    // Dividing by the peak first makes the result independent of input level. With drive 2, the
    // loudest sample becomes tanh(2), about 0.964.
    for (double& value : signal) value = std::tanh(drive * value / peak);
}

std::vector<int16_t> ToPcm(const Signal& signal, double rmsDb, double peakDb) {
    const double peak = Peak(signal);
    const double rms = Rms(signal);
    // The scale takes the smaller of two values: the one that meets the RMS target and the one
    // that puts the peak at the ceiling. Sounds with tall peaks therefore end quieter than rmsDb.
    const double scale = peak > 0 ? std::min(32767.0 * FromDb(peakDb) / peak, 32767.0 * FromDb(rmsDb) / rms) : 0.0;
    std::vector<int16_t> out(signal.size());
    std::transform(signal.begin(), signal.end(), out.begin(),
                   [scale](double value) { return static_cast<int16_t>(std::lround(value * scale)); });
    return out;
}

// Equal-tempered pitch. Note(0) is 440 Hz, Note(12) is 880 Hz and Note(-9), C4, is about 261.6 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace assets
