// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "platform/IniDocument.h"

namespace quandrelo {

// The settings file's bytes as text and back, apart from any file, so that the
// store and the settings fuzzer judge and decode bytes by the same rules.

// A settings file larger than this is not ours: it is set aside, never read whole.
inline constexpr qsizetype kMaxSettingsFileBytes = 4 * 1024 * 1024;

struct SettingsText {
    QString text;
    bool byteOrderMark = false;  // the file began with a UTF-8 byte order mark
};

// UTF-8 as we write it; a file saved by hand in a single-byte code page still
// reads, letter for letter, rather than being thrown away.
SettingsText DecodeSettingsText(QByteArrayView bytes);

// Whether a decoded file is a settings text to read, rather than something
// else to set aside. A text without control characters (other than tab, line
// ends and page breaks) always is: no text editor and no save of ours writes
// any, since values escape them. One holding some, as a hand edit or damage
// can leave them (a control character pasted into a value, a few NULs after
// a crash), still is when it reads as sections and keys; then every value
// that can be read is kept. A picture, a program or a run of NULs is not.
bool IsSettingsText(QStringView text, const IniDocument& parsed);

// UTF-8, with the byte order mark again when the file had one.
QByteArray EncodeSettingsText(const QString& text, bool byteOrderMark);

}  // namespace quandrelo
