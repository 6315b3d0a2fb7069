// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace quandrelo {

// An INI text held line by line, so that saving it again changes only the
// values we set: sections, keys, comments, lines we do not understand and the
// end of every line come back as they were. Section and key names match
// without regard to case.
class IniDocument {
public:
    static IniDocument Parse(QStringView text);

    // The text again; untouched lines are byte-for-byte what was parsed, each
    // with its own line end, so Serialise(Parse(text)) == text.
    QString Serialise() const;

    // The value of the first key of that name in the first section that has it.
    std::optional<QString> Value(QStringView section, QStringView key) const;

    // Replaces the value of that key (keeping its spelling and its line end),
    // or adds the key at the end of its section, or adds the section at the
    // end. Added lines take the text's most common line end. Returns whether
    // the text changed.
    bool SetValue(QStringView section, QStringView key, const QString& value);

    struct Entry {
        QString section;  // as spelt in the header
        QString key;      // as spelt in the line
        QString value;    // decoded
    };
    // Every key line in file order, including keys hidden by an earlier one of
    // the same name.
    std::vector<Entry> Entries() const;

    // Whether the text is made of sections and keys rather than of something
    // else that happens to hold line breaks: it has a section, and more of its
    // lines are section headers, key lines in a section or comments than are
    // not (blank lines count for neither). A header or key whose name holds a
    // control character does not count as one: data that is not text rarely
    // has a run of plain characters before a "=" or between "[" and "]".
    bool ReadsAsSectionsAndKeys() const;

private:
    enum class Kind : uint8_t { Other, Blank, Comment, Header, Key };
    struct Line {
        QString text;        // as it stands in the file, without its line end
        QString ending;      // "\n", "\r\n", or empty for a last line without one
        QString keyName;     // empty for anything but a key line
        QString value;       // decoded value of a key line
        Kind kind = Kind::Other;
    };
    struct Section {
        QString name;               // empty for the lines before the first header
        std::vector<Line> lines;    // the header line first, when there is one
        QHash<QString, int> keys;   // folded key name -> first line with it
    };

    static QString Fold(QStringView name) { return name.toString().toCaseFolded(); }
    void AddLine(QString text, QString ending);
    void EndLastLine();
    std::optional<std::pair<int, int>> Find(QStringView section, QStringView key) const;

    std::vector<Section> sections_;
    QHash<QString, std::vector<int>> sectionsByName_;  // folded name -> sections in file order
    QString newLineEnd_ = QStringLiteral("\n");
};

// How a value is written after "key=".
//
// An ordinary value is written as it is; surrounding blanks and a leading
// double quote are protected by double quotes around the whole value.
//
// A value holding a control character (U+0000 to U+001F: tab, line breaks,
// escape, NUL ...) or half of a UTF-16 surrogate pair, or beginning with the
// two characters $' itself, is written in the escaped form
//
//     $'<body>'
//
// where the body holds the value with \\ for a backslash, \' for a single
// quote, \t \n \r for tab and line ends, \xHH for any other control character
// and \uHHHH for a lone surrogate (H a hexadecimal digit); every other
// character stands for itself. A raw control character therefore never
// reaches the file, so no value can end a line early or make the file look
// like binary data.
//
// Only a stored text that is exactly one well-formed escaped form is decoded
// as one: it must begin with $', end with ', and hold no other unescaped
// single quote and no backslash outside the escapes above. Anything else,
// including every value of files written before this form existed, reads as
// it stands.
QString EncodeIniValue(const QString& value);
QString DecodeIniValue(QStringView stored);

}  // namespace quandrelo
