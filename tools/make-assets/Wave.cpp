// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wave.h"

#include <fstream>

namespace assets {
namespace {

// Exactly four bytes are copied and no terminator is written, which fits the fixed four-byte chunk
// IDs.
void PutText(std::vector<char>& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(text[i]);
}

// WAVE fields are little-endian whatever the machine.
void PutLittle(std::vector<char>& out, uint32_t value, int bytes) {
    // Bytes go lowest first. For example, 0x1234 with bytes 2 gives 0x34 and then 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<char> EncodeWave(const std::vector<int16_t>& samples) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);

    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header and the samples. So 44100 samples give 36 + 88200 = 88236.
    PutLittle(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    // The fmt chunk body is 16 bytes for plain PCM.
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, kChannels, 2);
    PutLittle(out, kSampleRate, 4);
    // The byte rate is 44100 * 1 * 2 = 88200 bytes per second.
    PutLittle(out, kSampleRate * kChannels * kBytesPerSample, 4);
    PutLittle(out, kChannels * kBytesPerSample, 2);
    PutLittle(out, 8 * kBytesPerSample, 2);
    PutText(out, "data");
    PutLittle(out, dataBytes, 4);
    // The cast keeps the two's-complement bit pattern, so -1 is written as 0xFF 0xFF.
    for (int16_t sample : samples) PutLittle(out, static_cast<uint16_t>(sample), 2);
    return out;
}

bool WriteWave(const std::string& path, const std::vector<int16_t>& samples) {
    const std::vector<char> bytes = EncodeWave(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state reports a failure either to open the file or to write it.
    return static_cast<bool>(file);
}

}  // namespace assets
