// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/PlimSetPreview.h"

#include <QCoreApplication>

#include "sets/BoundedPicture.h"
#include "sets/SetFiles.h"
#include "sets/SetFolders.h"

namespace quandrelo {

namespace {

// A longer first line is cut to this many characters.
constexpr int kAuthorLength = 40;

QString AuthorOf(const SetFiles& files, const QString& folder) {
    const QString path = files.FindPresentFile(folder, kAuthorFileName);
    if (path.isEmpty()) return QCoreApplication::translate("PlimSetPreview", "Anonymous");
    const std::optional<QStringList> lines = files.ReadTextLines(path);
    // An author file without a single line credits nobody.
    if (!lines || lines->isEmpty()) return QCoreApplication::translate("PlimSetPreview", "Anonymous");
    // Only the first line counts; an empty first line gives an empty author, not "Anonymous".
    return lines->front().left(kAuthorLength);
}

}  // namespace

// Both pictures and 9 sound files give the all-present line; both with 8 give "Background + Blocks
// Present + 8 sound files!".
QString PlimSetPreview::Status() const {
    if (BackgroundPresent && StripPresent && SoundFiles == 9)
        return QCoreApplication::translate("PlimSetPreview", "All Plim Set Files Present!");
    // Whole lines, not pieces, so that a translation can order them as it needs.
    const char* line = BackgroundPresent && StripPresent
                           ? QT_TRANSLATE_N_NOOP("PlimSetPreview", "Background + Blocks Present + %n sound files!")
                       : BackgroundPresent ? QT_TRANSLATE_N_NOOP("PlimSetPreview", "Background + %n sound files!")
                       : StripPresent      ? QT_TRANSLATE_N_NOOP("PlimSetPreview", "Blocks Present + %n sound files!")
                                           : QT_TRANSLATE_N_NOOP("PlimSetPreview", "%n sound files!");
    // SoundFiles fills %n and also picks the translation's plural form.
    return QCoreApplication::translate("PlimSetPreview", line, nullptr, SoundFiles);
}

PlimSetPreview PreviewPlimSet(const SetFiles& files, const QString& folder) {
    PlimSetPreview preview;
    preview.Author = AuthorOf(files, folder);

    // Presence alone sets BackgroundPresent, before any reading, so an unreadable picture still
    // counts in Status while Background stays null.
    if (const QString path = files.FindPresentFile(folder, kBackgroundFileName); !path.isEmpty()) {
        preview.BackgroundPresent = true;
        preview.Background = ReadBoundedPicture(path, QSize(1, 1));
    }
    if (const QString path = files.FindPresentFile(folder, kBlocksFileName); !path.isEmpty()) {
        preview.StripPresent = true;
        // The same rule as loading: a strip too small to cut is not shown either.
        preview.Strip = ReadBoundedPicture(path, kSmallestStrip);
    }
    // Each sound event adds one when its file is present; the files are never opened.
    for (const char* event : kSoundEventNames)
        if (!files.FindPresentFile(folder, SoundFileName(QLatin1String(event))).isEmpty()) ++preview.SoundFiles;
    return preview;
}

}  // namespace quandrelo
