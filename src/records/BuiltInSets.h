// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "look/DialogLook.h"

namespace quandrelo {

// One of the six sets the game's setup stages in "ttemp/" for the first run.
struct BuiltInSet {
    const char* Name;        // the set folder's name
    const char* Background;  // staged file that becomes background.jpg
    const char* Strip;       // staged file that becomes blocks.bmp
    const char* Author;
};

inline constexpr std::array<BuiltInSet, 6> kBuiltInSets{{
    {"Alternative", "altback.jpg", "altblock.bmp", "Vendrass"},
    {"Balls", "balback.jpg", "balblock.bmp", "Koltaby"},
    {"Bing", "bngback.jpg", "bngblock.bmp", "Vendrass"},
    {"LineUp", "linback.jpg", "linblock.bmp", "Koltaby"},
    {"Stars", "strback.jpg", "strblock.bmp", "Koltaby"},
    {"Triangles", "triback.jpg", "triblock.bmp", "Vendrass"},
}};

// The author file of a set: author, set name and text colour, each line
// ended by CR LF, the colour as a number between two blanks.
QByteArray AuthorFileText(const BuiltInSet& set);

// Whether the staging folder below `appPath` holds at least one plain file.
bool StagingFolderHasFiles(const QString& appPath);

// Moves the staged pictures of the six sets into their folders below
// "plimsets/" (creating what is missing, replacing pictures already there),
// writes every set's author file anew, then removes the staging folder if it
// is empty. A picture that cannot be copied stays staged for the next
// installation; nothing here is reported.
void MoveStagedSetFiles(const QString& appPath);

}  // namespace quandrelo
