#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quandrelo {

// The settings file's bytes as text and back, apart from any file, so that the
// store and the settings fuzzer judge and decode bytes by the same rules.

// A settings file larger than this is not ours: it is set aside, never read whole.
inline constexpr qsizetype kMaxSettingsFileBytes = 4 * 1024 * 1024;

// Control characters other than tab and line ends do not occur in a settings
// file someone wrote with a text editor, nor in one we wrote (values escape
// them); a NUL means a binary file.
bool LooksLikeSettingsText(QByteArrayView bytes);

struct SettingsText {
    QString text;
    bool byteOrderMark = false;  // the file began with a UTF-8 byte order mark
};

// UTF-8 as we write it; a file saved by hand in a single-byte code page still
// reads, letter for letter, rather than being thrown away.
SettingsText DecodeSettingsText(QByteArrayView bytes);

// UTF-8, with the byte order mark again when the file had one.
QByteArray EncodeSettingsText(const QString& text, bool byteOrderMark);

}  // namespace quandrelo
