// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/WaveChunks.h"

#include <QtEndian>

#include <algorithm>

namespace quandrelo {

void ClampChunkSizes(QByteArray& wave) {
    if (wave.size() < 12) return;
    const auto store = [&wave](qsizetype at, quint32 value) { qToLittleEndian(value, wave.data() + at); };
    store(4, static_cast<quint32>(wave.size() - 8));
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const quint64 claimed = qFromLittleEndian<quint32>(wave.constData() + at + 4);
        const quint64 held = static_cast<quint64>(wave.size() - (at + 8));
        if (claimed > held) store(at + 4, static_cast<quint32>(held));
        // Chunks start on even offsets: an odd-sized one is followed by a pad byte.
        at += 8 + static_cast<qsizetype>(std::min(claimed, held)) + static_cast<qsizetype>(claimed & 1);
    }
}

}  // namespace quandrelo
