// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quandrelo {

// Plays WAVE files, one at a time: starting a sound stops the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Synchronous: returns once the clip has been heard. Asynchronous: returns
    // at once while the clip plays on. A file that is not a playable WAVE file
    // plays nothing, and that is not an error.
    virtual void Play(const QString& wavPath, bool synchronous) = 0;
};

}  // namespace quandrelo
