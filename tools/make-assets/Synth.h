// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Small building blocks for synthesised sound effects: every voice is a
// function of time, shaped by an envelope that starts and ends at silence so
// no clip clicks.
namespace assets {

using Signal = std::vector<double>;

// Rise, fall and end of a note, in seconds. The level rises as a raised
// cosine over `attack`, then decays exponentially with time constant `decay`
// (zero: holds), and is faded to silence over the last `release` seconds of
// `length`.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double length = 0.5;
    double release = 0.03;

    double At(double seconds) const;
};

// `length` seconds of silence.
Signal Silence(double length);

// Adds `part`, scaled by `gain`, into `mix` from `start` seconds on, growing `mix` as needed.
void MixAt(Signal& mix, const Signal& part, double start, double gain = 1.0);

// A sum of sine partials: {frequency ratio, amplitude, how much faster than the envelope's decay it fades}.
struct Partial {
    double ratio;
    double amplitude;
    double fasterDecay = 1.0;
};
Signal Additive(double frequency, const std::vector<Partial>& partials, const Envelope& envelope);

// Two-operator FM: a sine carrier whose phase is modulated by a sine at
// `ratio` times its frequency; the modulation index falls from `indexStart`
// to `indexEnd` with time constant `indexDecay`, so the note starts bright
// and mellows.
struct FmVoice {
    double ratio = 1.0;
    double indexStart = 2.0;
    double indexEnd = 0.3;
    double indexDecay = 0.1;
};
Signal Fm(double frequency, const FmVoice& voice, const Envelope& envelope);

// A sine whose frequency glides exponentially from `from` to `to` with time constant `glide`.
Signal Sweep(double from, double to, double glide, const Envelope& envelope);

// A sawtooth made of its harmonics below `ceiling` Hz, so it does not alias.
Signal Sawtooth(double frequency, double ceiling, const Envelope& envelope);

// White noise from a fixed seed through a one-pole low-pass whose cut-off
// falls from `cutoffStart` to `cutoffEnd` Hz, so the same call gives the same samples.
Signal Hiss(uint64_t seed, double cutoffStart, double cutoffEnd, const Envelope& envelope);

// Multiplies `signal` by 1 - depth + depth * (0.5 + 0.5 sin(2 pi rate t)).
void Tremolo(Signal& signal, double rate, double depth);

// Rounds the signal's peaks off with tanh, `drive` being how far its largest
// magnitude reaches into the curve: the body of the sound keeps its shape
// while its peaks stand less far above it.
void Saturate(Signal& signal, double drive);

// The signal as 16-bit samples whose RMS level over the whole clip is `rmsDb`
// dBFS, turned down where that would put its largest magnitude above `peakDb` dBFS.
std::vector<int16_t> ToPcm(const Signal& signal, double rmsDb, double peakDb = -3.0);

// Frequency of a note given in semitones from A4 (440 Hz).
double Note(int semitonesFromA4);

}  // namespace assets
