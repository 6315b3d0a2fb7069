#include "platform/IniDocument.h"

namespace quandrelo {

QString EncodeIniValue(const QString& value) {
    QString text = value;
    for (QChar& character : text)
        if (character == u'\r' || character == u'\n') character = u' ';
    if (text.isEmpty()) return text;
    const bool needsQuotes = text.front().isSpace() || text.back().isSpace() || text.front() == u'"';
    return needsQuotes ? u'"' + text + u'"' : text;
}

QString DecodeIniValue(QStringView stored) {
    const QStringView trimmed = stored.trimmed();
    if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"')
        return trimmed.mid(1, trimmed.size() - 2).toString();
    return trimmed.toString();
}

IniDocument IniDocument::Parse(QStringView text) {
    IniDocument document;
    document.sections_.push_back(Section{});
    const qsizetype firstBreak = text.indexOf(u'\n');
    if (firstBreak > 0 && text[firstBreak - 1] == u'\r') document.lineEnd_ = QStringLiteral("\r\n");

    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        QStringView line = text.mid(start, end - start);
        if (line.endsWith(u'\r')) line.chop(1);
        document.AddLine(line.toString());
        start = end + 1;
    }
    return document;
}

void IniDocument::AddLine(QString text) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close > 0) {
            Section section;
            section.name = trimmed.mid(1, close - 1).trimmed().toString();
            section.lines.push_back(Line{std::move(text), {}, {}});
            sectionsByName_[Fold(section.name)].push_back(static_cast<int>(sections_.size()));
            sections_.push_back(std::move(section));
            return;
        }
    }
    Section& section = sections_.back();
    const bool inSection = sections_.size() > 1;
    const qsizetype equals = trimmed.indexOf(u'=');
    const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
    if (inSection && !comment && equals > 0) {
        const QString name = trimmed.left(equals).trimmed().toString();
        if (!name.isEmpty()) {
            const QString value = DecodeIniValue(trimmed.mid(equals + 1));
            // Of two keys with one name (perhaps in different case) the first one counts.
            const QString folded = Fold(name);
            if (!section.keys.contains(folded)) section.keys.insert(folded, static_cast<int>(section.lines.size()));
            section.lines.push_back(Line{std::move(text), name, value});
            return;
        }
    }
    section.lines.push_back(Line{std::move(text), {}, {}});
}

QString IniDocument::Serialise() const {
    qsizetype length = 0;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) length += line.text.size() + lineEnd_.size();
    QString text;
    text.reserve(length);
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            text += line.text;
            text += lineEnd_;
        }
    }
    return text;
}

std::optional<std::pair<int, int>> IniDocument::Find(QStringView section, QStringView key) const {
    const auto sections = sectionsByName_.constFind(Fold(section));
    if (sections == sectionsByName_.constEnd()) return std::nullopt;
    const QString foldedKey = Fold(key);
    for (const int index : *sections) {
        const auto line = sections_[static_cast<size_t>(index)].keys.constFind(foldedKey);
        if (line != sections_[static_cast<size_t>(index)].keys.constEnd()) return std::pair{index, *line};
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::Value(QStringView section, QStringView key) const {
    const auto found = Find(section, key);
    if (!found) return std::nullopt;
    return sections_[static_cast<size_t>(found->first)].lines[static_cast<size_t>(found->second)].value;
}

bool IniDocument::SetValue(QStringView section, QStringView key, const QString& value) {
    const QString encoded = EncodeIniValue(value);
    if (const auto found = Find(section, key)) {
        Line& line = sections_[static_cast<size_t>(found->first)].lines[static_cast<size_t>(found->second)];
        QString decoded = DecodeIniValue(encoded);
        if (line.value == decoded) return false;  // perhaps spelt "Key = value" by hand: leave the line alone
        line.text = line.keyName + u'=' + encoded;
        line.value = std::move(decoded);
        return true;
    }

    const auto existing = sectionsByName_.constFind(Fold(section));
    int sectionIndex;
    if (existing != sectionsByName_.constEnd()) {
        sectionIndex = existing->front();
    } else {
        Section added;
        added.name = section.toString();
        added.lines.push_back(Line{u'[' + added.name + u']', {}, {}});
        sectionIndex = static_cast<int>(sections_.size());
        sectionsByName_[Fold(added.name)].push_back(sectionIndex);
        sections_.push_back(std::move(added));
    }
    // After the section's last key, so that blank lines and comments that close
    // the section stay where they are (they hold no key, so no index moves).
    Section& target = sections_[static_cast<size_t>(sectionIndex)];
    size_t position = target.lines.size();
    while (position > 1 && target.lines[position - 1].keyName.isEmpty()) --position;
    const QString name = key.toString();
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(position),
                        Line{name + u'=' + encoded, name, DecodeIniValue(encoded)});
    target.keys.insert(Fold(name), static_cast<int>(position));
    return true;
}

}  // namespace quandrelo
