// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/PlimSetMenu.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quandrelo {

namespace {

// Ordered as PlimSetEntry from Default to Triangles, so an entry's value indexes its name; Custom,
// at 7, falls past the end and gets an empty name.
constexpr std::array<std::string_view, 7> kBuiltInNames{"default", "alternative", "balls",    "bing",
                                                        "lineup",  "stars",       "triangles"};

// Byte by byte after std::tolower, with each char cast to unsigned char first, since tolower is
// undefined for negative values other than EOF.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view SetNameOf(PlimSetEntry entry) {
    const auto index = static_cast<size_t>(entry);
    return index < kBuiltInNames.size() ? kBuiltInNames[index] : std::string_view();
}

// "BALLS" gives Balls; an empty or unknown name gives Custom.
PlimSetEntry EntryForSetName(std::string_view setName) {
    for (size_t index = 0; index < kBuiltInNames.size(); ++index)
        if (EqualIgnoringCase(setName, kBuiltInNames[index])) return static_cast<PlimSetEntry>(index);
    return PlimSetEntry::Custom;
}

}  // namespace quandrelo
