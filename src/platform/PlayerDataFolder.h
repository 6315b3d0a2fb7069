// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quandrelo {

// The two folders the program builds its file names from, each ending in "/".
//
// `appPath` is the program's own folder (AppPath): what the program only reads
// from there, the help pages and the change list. `dataPath` holds what the
// game and the player change: the Plim Set folders (plimsets/) and the staged
// built-in sets (ttemp/) that the first run moves into them.
//
// A game unpacked where its player may write keeps everything in its own
// folder: the two are the same. An installed game's folder is read-only, so
// the player gets a copy of plimsets/ and ttemp/ of their own.
struct ProgramFolders {
    QString appPath;
    QString dataPath;
};

// Picks the folders for the program in `appPath` and, when the player needs a
// copy of their own in `perUserFolder`, brings that copy up to date first.
// Should the copy fail (no home folder, a full disk), the game goes on with
// the installed, read-only files.
ProgramFolders ChooseProgramFolders(const QString& appPath, const QString& perUserFolder);

// $XDG_DATA_HOME/quandrelo/, or ~/.local/share/quandrelo/ when that variable
// is unset, empty or not an absolute path.
QString PerUserDataFolder();

// Whether this process may create and replace files in the program's folder
// and in its plimsets/ and ttemp/ where those exist. Asked of the system for
// this user, so a root shell counts as able to write everywhere.
bool ProgramFolderWritable(const QString& appPath);

// Copies into `dataPath` what the player lacks of `appPath`'s plimsets/ and
// ttemp/, never replacing a file of theirs (names compared without regard to
// case). A staged file of ttemp/ is copied once per version of it: the first
// run moves it away, and it must not come back at the next start. Returns
// false when a folder or file could not be made.
bool SeedPerUserFolder(const QString& appPath, const QString& dataPath);

}  // namespace quandrelo
