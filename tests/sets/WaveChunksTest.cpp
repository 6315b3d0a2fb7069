// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <vector>

#include "sets/WaveChunks.h"

namespace quandrelo {
namespace {

// claimed and held can differ, so a test can build a chunk whose header gives a size the file does
// not hold.
struct Chunk {
    const char* id;
    uint32_t claimed;  // the size its header gives
    int held;          // the bytes that really follow
};

// Writes each chunk as its four-byte id, its claimed size in little-endian order and held filler
// bytes; no pad byte is added, so an odd-sized chunk must count its pad in held.
QByteArray Riff(const std::vector<Chunk>& chunks) {
    QByteArray wave("RIFF\0\0\0\0WAVE", 12);
    for (const Chunk& chunk : chunks) {
        QByteArray header(chunk.id, 4);
        header.resize(8);
        qToLittleEndian(chunk.claimed, header.data() + 4);
        wave += header + QByteArray(chunk.held, 'x');
    }
    // The RIFF size is written last, once every chunk is appended: total length minus the eight
    // bytes of "RIFF" and the size field.
    qToLittleEndian(uint32_t(wave.size() - 8), wave.data() + 4);
    return wave;
}

uint32_t SizeAt(const QByteArray& wave, int at) { return qFromLittleEndian<uint32_t>(wave.constData() + at); }

TEST(ClampChunkSizes, TrueSizesAreKeptAndClaimsBeyondTheFileAreCutToIt) {
    struct {
        const char* what;
        std::vector<Chunk> chunks;
        std::vector<uint32_t> sizes;  // each chunk's size afterwards, in order
    } const cases[] = {
        {"a whole file", {{"fmt ", 16, 16}, {"data", 8, 8}}, {16, 8}},
        {"an odd chunk with its pad byte", {{"LIST", 3, 4}, {"data", 4, 4}}, {3, 4}},
        {"data claiming 1.4 GB", {{"fmt ", 16, 16}, {"data", 0x53000080u, 12}}, {16, 12}},
        {"a format chunk claiming everything", {{"fmt ", 0xFFFFFFFFu, 16}}, {16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray wave = Riff(c.chunks);
        const QByteArray original = wave;

        ClampChunkSizes(wave);

        ASSERT_EQ(wave.size(), original.size());
        EXPECT_EQ(SizeAt(wave, 4), uint32_t(wave.size() - 8));
        // The walk starts after the 12-byte RIFF header and steps by 8 + size + pad: for LIST with
        // size 3 the next header is at 12 + 8 + 3 + 1 = 24.
        int at = 12;
        for (uint32_t size : c.sizes) {
            EXPECT_EQ(SizeAt(wave, at + 4), size);
            at += 8 + int(size) + int(size & 1);
        }
        // Only the whole-file case must come out byte for byte unchanged.
        if (c.sizes == std::vector<uint32_t>{16, 8}) {
            EXPECT_EQ(wave, original);
        }
    }
}

// Three bytes after the last chunk are too few for an 8-byte header; everything from offset 8 on
// must stay as it was.
TEST(ClampChunkSizes, AHeaderCutShortIsLeftForTheSoundLibraryToRefuse) {
    QByteArray wave = Riff({{"fmt ", 16, 16}});
    wave += QByteArray("dat", 3);
    const QByteArray before = wave.mid(8);
    ClampChunkSizes(wave);
    EXPECT_EQ(wave.mid(8), before);
}

}  // namespace
}  // namespace quandrelo
