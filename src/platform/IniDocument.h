#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace quandrelo {

// An INI text held line by line, so that saving it again changes only the
// values we set: sections, keys, comments and lines we do not understand all
// come back as they were. Section and key names match without regard to case.
class IniDocument {
public:
    static IniDocument Parse(QStringView text);

    // The text again; untouched lines are byte-for-byte what was parsed.
    QString Serialise() const;

    // The value of the first key of that name in the first section that has it.
    std::optional<QString> Value(QStringView section, QStringView key) const;

    // Replaces the value of that key (keeping its spelling), or adds the key at
    // the end of its section, or adds the section at the end. Returns whether
    // the text changed.
    bool SetValue(QStringView section, QStringView key, const QString& value);

private:
    struct Line {
        QString text;        // as it stands in the file
        QString keyName;     // empty for anything but a key line
        QString value;       // decoded value of a key line
    };
    struct Section {
        QString name;               // empty for the lines before the first header
        std::vector<Line> lines;    // the header line first, when there is one
        QHash<QString, int> keys;   // folded key name -> first line with it
    };

    static QString Fold(QStringView name) { return name.toString().toCaseFolded(); }
    void AddLine(QString text);
    std::optional<std::pair<int, int>> Find(QStringView section, QStringView key) const;

    std::vector<Section> sections_;
    QHash<QString, std::vector<int>> sectionsByName_;  // folded name -> sections in file order
    QString lineEnd_ = QStringLiteral("\n");
};

// How a value is written after "key=": surrounding blanks and a leading quote
// are protected by quotes, and a line break (which would end the line and let
// the rest pose as a key of its own) becomes a blank.
QString EncodeIniValue(const QString& value);
QString DecodeIniValue(QStringView stored);

}  // namespace quandrelo
