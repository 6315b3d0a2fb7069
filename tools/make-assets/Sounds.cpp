// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include "Synth.h"

namespace assets {
namespace {

// The RMS level of every sound, in dBFS: no event drowns another. It leaves
// room below the -3 dBFS ceiling for the sounds whose peaks stand highest.
constexpr double kLevelDb = -17.0;

// Notes in semitones from A4.
constexpr int C4 = -9, Eb4 = -6, E4 = -5, G4 = -2, Bb4 = 1, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22;

// A short wooden tick: it plays once for every block a click clears, and the
// next block waits for it, so it has to stay well under a tenth of a second.
Signal Block() {
    const Envelope envelope{.attack = 0.0008, .decay = 0.009, .length = 0.045, .release = 0.012};
    Signal mix = Fm(2093.0, {.ratio = 1.5, .indexStart = 1.6, .indexEnd = 0.2, .indexDecay = 0.006}, envelope);
    MixAt(mix, Additive(660.0, {{1.0, 1.0}}, {.attack = 0.001, .decay = 0.014, .length = 0.045, .release = 0.012}),
          0.0, 0.6);
    return mix;
}

const std::vector<Partial> kBell{{1.0, 1.0}, {2.76, 0.28, 2.0}, {5.40, 0.12, 3.5}};

// Two soft bell strokes, a fifth apart.
Signal Clear() {
    Signal mix;
    MixAt(mix, Additive(Note(C6), kBell, {.attack = 0.004, .decay = 0.16, .length = 0.55, .release = 0.08}), 0.0);
    MixAt(mix, Additive(Note(G6), kBell, {.attack = 0.004, .decay = 0.14, .length = 0.48, .release = 0.08}), 0.07,
          0.8);
    return mix;
}

// A bright major chord, strummed upwards.
Signal Streak() {
    Signal mix;
    const int chord[] = {C5, E5, G5, C6, E6};
    const FmVoice brass{.ratio = 1.0, .indexStart = 2.2, .indexEnd = 0.6, .indexDecay = 0.25};
    for (int i = 0; i < 5; ++i)
        MixAt(mix, Fm(Note(chord[i]), brass, {.attack = 0.006, .decay = 0.35, .length = 0.80 - 0.02 * i, .release = 0.12}),
              0.02 * i, 1.0 - 0.08 * i);
    return mix;
}

// A low thump that drops in pitch, then a fizzing tail, driven into
// saturation: the blast is dense rather than one lone peak.
Signal Bomb() {
    Signal mix = Sweep(170.0, 42.0, 0.05, {.attack = 0.002, .decay = 0.12, .length = 0.45, .release = 0.1});
    MixAt(mix, Hiss(7, 6000.0, 900.0, {.attack = 0.004, .decay = 0.03, .length = 0.12, .release = 0.03}), 0.0, 0.9);
    Signal fizz = Hiss(11, 4000.0, 1200.0, {.attack = 0.04, .decay = 0.25, .length = 0.75, .release = 0.2});
    Tremolo(fizz, 23.0, 0.6);
    MixAt(mix, fizz, 0.03, 0.35);
    Saturate(mix, 2.0);
    return mix;
}

// Two detuned low sawtooths beat against each other: a rasp that says "no".
Signal Buzz() {
    const Envelope envelope{.attack = 0.008, .decay = 0.0, .length = 0.38, .release = 0.07};
    Signal mix = Sawtooth(98.0, 3500.0, envelope);
    MixAt(mix, Sawtooth(103.5, 3500.0, envelope), 0.0, 0.8);
    Tremolo(mix, 31.0, 0.45);
    return mix;
}

// An upward arpeggio over two octaves, ringing out on the top note.
Signal HighScore() {
    Signal mix;
    const int notes[] = {C5, E5, G5, C6, E6, G6};
    const FmVoice bell{.ratio = 3.5, .indexStart = 1.4, .indexEnd = 0.1, .indexDecay = 0.08};
    for (int i = 0; i < 6; ++i) {
        const double length = i == 5 ? 0.62 : 0.30;
        MixAt(mix, Fm(Note(notes[i]), bell, {.attack = 0.004, .decay = i == 5 ? 0.25 : 0.12, .length = length, .release = 0.08}),
              0.07 * i, 0.9);
    }
    return mix;
}

// A rising call, then the whole major chord held.
Signal Win() {
    Signal mix;
    const FmVoice horn{.ratio = 1.0, .indexStart = 1.2, .indexEnd = 2.0, .indexDecay = 0.2};
    const int call[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i)
        MixAt(mix, Fm(Note(call[i]), horn, {.attack = 0.01, .decay = 0.2, .length = 0.16, .release = 0.05}), 0.11 * i);
    const int chord[] = {C5, E5, G5, C6};
    for (int note : chord)
        MixAt(mix, Fm(Note(note), horn, {.attack = 0.015, .decay = 0.45, .length = 0.64, .release = 0.2}), 0.34, 0.55);
    return mix;
}

// A soft falling figure in minor, the last note sagging.
Signal Lose() {
    Signal mix;
    const std::vector<Partial> flute{{1.0, 1.0}, {3.0, 0.11}, {5.0, 0.04}};
    const int notes[] = {G4, Eb4, C4};
    for (int i = 0; i < 2; ++i)
        MixAt(mix, Additive(Note(notes[i]), flute, {.attack = 0.02, .decay = 0.5, .length = 0.24, .release = 0.06}),
              0.2 * i);
    MixAt(mix, Sweep(Note(C4), Note(C4) * 0.94, 0.25, {.attack = 0.02, .decay = 0.4, .length = 0.58, .release = 0.2}),
          0.4);
    MixAt(mix, Sweep(Note(Bb4) / 2, Note(Bb4) / 2 * 0.94, 0.25, {.attack = 0.03, .decay = 0.4, .length = 0.56, .release = 0.2}),
          0.42, 0.3);
    return mix;
}

// A quick plucked rise: ready, steady, go.
Signal NewGame() {
    Signal mix;
    const FmVoice pluck{.ratio = 2.0, .indexStart = 3.0, .indexEnd = 0.2, .indexDecay = 0.04};
    const int notes[] = {C5, G5, C6};
    for (int i = 0; i < 3; ++i)
        MixAt(mix, Fm(Note(notes[i]), pluck, {.attack = 0.003, .decay = 0.09, .length = i == 2 ? 0.38 : 0.2, .release = 0.06}),
              0.075 * i);
    return mix;
}

}  // namespace

std::vector<NamedSound> DefaultSounds() {
    return {
        {"block.wav", ToPcm(Block(), kLevelDb)},         {"bomb.wav", ToPcm(Bomb(), kLevelDb)},
        {"buzz.wav", ToPcm(Buzz(), kLevelDb)},           {"clear.wav", ToPcm(Clear(), kLevelDb)},
        {"highscore.wav", ToPcm(HighScore(), kLevelDb)}, {"lose.wav", ToPcm(Lose(), kLevelDb)},
        {"newgame.wav", ToPcm(NewGame(), kLevelDb)},     {"streak.wav", ToPcm(Streak(), kLevelDb)},
        {"win.wav", ToPcm(Win(), kLevelDb)},
    };
}

}  // namespace assets
