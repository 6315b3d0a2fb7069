// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace quandrelo {

class SetFiles;

// Where the Plim Sets live: the data folder (see ProgramFolders) + "plimsets/"
// + set name + "/".
QString SetsRootOf(const QString& dataPath);

// False for a set name that would lead outside the sets root: one holding
// "/" or "\" (a path, on any platform), "." or "..". The empty name stays
// inside: it names the sets root itself.
bool SetNameStaysInsideSetsRoot(const QString& setName);

// The folder of the set called `setName` below `dataPath` when it counts as
// present (see SetFiles), or empty.
QString FindPlimSetFolder(const SetFiles& files, const QString& dataPath, const QString& setName);

// The set that stands in for missing sounds and for sets that are not present.
inline const QString kDefaultSetName = QStringLiteral("default");

// The files a set folder may hold.
inline const QString kBlocksFileName = QStringLiteral("blocks.bmp");
inline const QString kBackgroundFileName = QStringLiteral("background.jpg");
inline const QString kAuthorFileName = QStringLiteral("author.txt");

// The nine sound events, in the order the browser counts their files.
inline constexpr std::array<const char*, 9> kSoundEventNames{"clear",  "block",   "bomb",   "buzz", "highscore",
                                                             "lose",   "newgame", "streak", "win"};

// "<event>.wav".
QString SoundFileName(const QString& eventName);

}  // namespace quandrelo
