// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace quandrelo {

class SetFiles;

// What the Plim Set browser shows of one set folder, read afresh each time the
// selection changes.
struct PlimSetPreview {
    QString Author;        // the first 40 characters of author.txt's first line, or "Anonymous"
    QImage Background;     // null when the set has no readable background
    QImage Strip;          // null when the set has no readable strip
    bool BackgroundPresent = false;
    bool StripPresent = false;
    int SoundFiles = 0;    // how many of the nine sound files are present

    // "All Plim Set Files Present!", or what is there: "Background + Blocks
    // Present + 8 sound files!", "9 sound files!", "0 sound files!".
    QString Status() const;
};

// The preview of the set folder `folder` (ending in "/"). Presence decides what
// the status line counts; a present picture that cannot be read still counts
// there, but shows as missing.
PlimSetPreview PreviewPlimSet(const SetFiles& files, const QString& folder);

}  // namespace quandrelo
