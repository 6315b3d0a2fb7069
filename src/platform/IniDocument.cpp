// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniDocument.h"

namespace quandrelo {

namespace {

// The marker that opens an escaped form; a plain value beginning with it is always escaped, so it
// cannot be mistaken for one when read back.
const QString kEscapedOpening = QStringLiteral("$'");

// Only U+0000 to U+001F count; DEL (0x7F) is an ordinary character here.
bool IsControl(char16_t code) { return code < 0x20; }

bool HoldsControl(QStringView text) {
    for (const QChar character : text)
        if (IsControl(character.unicode())) return true;
    return false;
}

// The part of a line that says what it is. Control characters before it (a
// NUL or two left by a crash at the start of a line) do not hide a header or
// a key; a line of nothing else is as good as blank.
QStringView StructuralPart(QStringView line) {
    // Control characters and blanks are skipped alike, so a line of two NULs followed by [Game]
    // still reads as a header.
    qsizetype start = 0;
    while (start < line.size() && (IsControl(line[start].unicode()) || line[start].isSpace())) ++start;
    // trimmed() also removes trailing blanks, though not trailing control characters that are not
    // whitespace.
    return line.sliced(start).trimmed();
}

// Whether the code unit at `index` is half of a surrogate pair without its other half.
bool IsLoneSurrogate(QStringView text, qsizetype index) {
    const QChar unit = text[index];
    // A high half is lone at the end of the text or when anything but a low half follows it; a low
    // half is lone when no high half comes before it.
    if (unit.isHighSurrogate()) return index + 1 >= text.size() || !text[index + 1].isLowSurrogate();
    if (unit.isLowSurrogate()) return index == 0 || !text[index - 1].isHighSurrogate();
    return false;
}

bool NeedsEscapedForm(const QString& value) {
    // Without this check a plain value $'x' would be written unchanged and read back as x.
    if (value.startsWith(kEscapedOpening)) return true;
    for (qsizetype index = 0; index < value.size(); ++index)
        if (IsControl(value[index].unicode()) || IsLoneSurrogate(value, index)) return true;
    return false;
}

QString Hex(char16_t code, int digits) {
    // Upper case, padded on the left with zeros to at least `digits`: Hex(0x1B, 2) gives "1B",
    // Hex(0xD800, 4) gives "D800".
    return QString::number(code, 16).toUpper().rightJustified(digits, u'0');
}

QString EscapedForm(const QString& value) {
    QString body;
    // The eight spare units leave room for the three marker characters and a few escapes.
    body.reserve(value.size() + 8);
    for (qsizetype index = 0; index < value.size(); ++index) {
        const char16_t code = value[index].unicode();
        // Backslash and single quote are escaped so that the decoder can treat any bare quote as
        // the end and any backslash as the start of an escape.
        switch (code) {
        case u'\\': body += QStringLiteral("\\\\"); break;
        case u'\'': body += QStringLiteral("\\'"); break;
        case u'\t': body += QStringLiteral("\\t"); break;
        case u'\n': body += QStringLiteral("\\n"); break;
        case u'\r': body += QStringLiteral("\\r"); break;
        default:
            // Two digits suffice for codes below 0x20, so NUL becomes \x00; a lone surrogate takes
            // four.
            if (IsControl(code)) body += QStringLiteral("\\x") + Hex(code, 2);
            else if (IsLoneSurrogate(value, index)) body += QStringLiteral("\\u") + Hex(code, 4);
            else body += value[index];
        }
    }
    // For example a, tab, b is written as $'a\tb'.
    return kEscapedOpening + body + u'\'';
}

std::optional<char16_t> ParseHex(QStringView digits) {
    char16_t code = 0;
    for (const QChar digit : digits) {
        // Takes 0-9 and a-f in either case; anything else gives -1.
        const int nibble = digit.isDigit() ? digit.unicode() - u'0'
                           : (digit.toLower() >= u'a' && digit.toLower() <= u'f') ? digit.toLower().unicode() - u'a' + 10
                                                                                   : -1;
        // The ASCII test rejects digits from other scripts, which QChar::isDigit accepts but which
        // would not give a value from 0 to 9 when '0' is subtracted.
        if (nibble < 0 || digit.unicode() > 0x7F) return std::nullopt;
        // Callers pass two or four digits, which always fit in one UTF-16 code unit.
        code = static_cast<char16_t>(code * 16 + nibble);
    }
    return code;
}

// The value an escaped form stands for, or nothing when `stored` is not
// exactly one well-formed escaped form.
std::optional<QString> DecodeEscapedForm(QStringView stored) {
    // The shortest form is $'' (three characters), which decodes to an empty value.
    if (stored.size() < 3 || !stored.startsWith(kEscapedOpening) || !stored.endsWith(u'\'')) return std::nullopt;
    // The body leaves out the two opening characters and the closing quote.
    const QStringView body = stored.sliced(2, stored.size() - 3);
    QString value;
    value.reserve(body.size());
    for (qsizetype index = 0; index < body.size(); ++index) {
        const QChar character = body[index];
        // A bare quote inside the body, as in $'a'b', means the text is not one form, and it is
        // read as it stands.
        if (character == u'\'') return std::nullopt;
        if (character != u'\\') {
            value += character;
            continue;
        }
        // A backslash as the body's last character has nothing to escape.
        if (++index >= body.size()) return std::nullopt;
        switch (body[index].unicode()) {
        case u'\\': value += u'\\'; break;
        case u'\'': value += u'\''; break;
        case u't': value += u'\t'; break;
        case u'n': value += u'\n'; break;
        case u'r': value += u'\r'; break;
        case u'x':
        case u'u': {
            const qsizetype digits = body[index] == u'x' ? 2 : 4;
            // Needs all the digits after the letter: with body \x41 (size 4) the letter sits at
            // index 1 and 1 + 2 = 3 < 4; with \x4 the test fails.
            if (index + digits >= body.size()) return std::nullopt;
            const auto code = ParseHex(body.sliced(index + 1, digits));
            if (!code) return std::nullopt;
            value += QChar(*code);
            // Skips the digits; the loop's own increment then moves past the last one.
            index += digits;
            break;
        }
        // An unknown escape letter makes the whole stored text read literally.
        default: return std::nullopt;
        }
    }
    return value;
}

}  // namespace

QString EncodeIniValue(const QString& value) {
    // Escaping is decided first; an empty value needs none and is written empty.
    if (NeedsEscapedForm(value)) return EscapedForm(value);
    if (value.isEmpty()) return value;
    // Reading trims blanks and strips one pair of outer double quotes, so " x" is written as "\"
    // x\"" to keep its blank, and a value starting with a double quote is wrapped so its own quote
    // survives.
    const bool needsQuotes = value.front().isSpace() || value.back().isSpace() || value.front() == u'"';
    return needsQuotes ? u'"' + value + u'"' : value;
}

QString DecodeIniValue(QStringView stored) {
    // Read in order: an exact escaped form, then one pair of outer double quotes removed, then the
    // trimmed text as it stands; a lone " stays as it is.
    const QStringView trimmed = stored.trimmed();
    if (auto escaped = DecodeEscapedForm(trimmed)) return std::move(*escaped);
    // Only the outer pair goes; double quotes inside are kept.
    if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"')
        return trimmed.mid(1, trimmed.size() - 2).toString();
    return trimmed.toString();
}

IniDocument IniDocument::Parse(QStringView text) {
    IniDocument document;
    // Section 0 takes the lines before any header and always exists, so AddLine can always use
    // sections_.back().
    document.sections_.push_back(Section{});
    const QString lf = QStringLiteral("\n");
    const QString crlf = QStringLiteral("\r\n");
    int lfCount = 0, crlfCount = 0;
    QString firstEnding;

    qsizetype start = 0;
    while (start < text.size()) {
        // Lines are split at LF only; a CR that is not just before an LF stays in the line's text.
        qsizetype end = text.indexOf(u'\n', start);
        QString ending;
        qsizetype next;
        if (end < 0) {
            end = text.size();
            next = end;
        } else {
            next = end + 1;
            // The end > start test keeps the lookback inside this line, and off index -1 when the
            // text begins with an LF.
            const bool withReturn = end > start && text[end - 1] == u'\r';
            if (withReturn) --end;
            ending = withReturn ? crlf : lf;
            ++(withReturn ? crlfCount : lfCount);
            if (firstEnding.isEmpty()) firstEnding = ending;
        }
        // A last line without an LF gets an empty ending, so Serialise gives back a text that ends
        // the same way.
        document.AddLine(text.mid(start, end - start).toString(), std::move(ending));
        start = next;
    }
    // Added lines take the majority ending (three CRLF against one LF gives CRLF); a tie takes the
    // first ending seen, and a text with no line end at all keeps "\n".
    if (crlfCount != lfCount) document.newLineEnd_ = crlfCount > lfCount ? crlf : lf;
    else if (!firstEnding.isEmpty()) document.newLineEnd_ = firstEnding;
    return document;
}

void IniDocument::AddLine(QString text, QString ending) {
    const QStringView trimmed = StructuralPart(text);
    // Any ']' after the '[' makes a header; text after it is kept in the line but ignored.
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close > 0) {
            Section section;
            // The name is trimmed inside the brackets: "[ Game ] x" is the section Game.
            section.name = trimmed.mid(1, close - 1).trimmed().toString();
            section.lines.push_back(Line{std::move(text), std::move(ending), {}, {}, Kind::Header});
            // A repeated header adds another index to the same list, so lookups try those sections
            // in file order.
            sectionsByName_[Fold(section.name)].push_back(static_cast<int>(sections_.size()));
            sections_.push_back(std::move(section));
            return;
        }
    }
    Section& section = sections_.back();
    // Lines with '=' before the first header are not keys; they fall through to the kinds below.
    const bool inSection = sections_.size() > 1;
    const qsizetype equals = trimmed.indexOf(u'=');
    const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
    // equals > 0 demands something before the '=', so "=x" is no key.
    if (inSection && !comment && equals > 0) {
        const QString name = trimmed.left(equals).trimmed().toString();
        if (!name.isEmpty()) {
            // Only the first '=' splits, so a value may hold further '=' signs.
            QString value = DecodeIniValue(trimmed.mid(equals + 1));
            // Of two keys with one name (perhaps in different case) the first one counts.
            const QString folded = Fold(name);
            // Later duplicates still keep their name and value, so Entries lists them, but Find
            // only reaches the first.
            if (!section.keys.contains(folded)) section.keys.insert(folded, static_cast<int>(section.lines.size()));
            section.lines.push_back(Line{std::move(text), std::move(ending), name, std::move(value), Kind::Key});
            return;
        }
    }
    // ';' and '#' mark comments in any section, the lines before the first header included.
    const Kind kind = comment ? Kind::Comment : trimmed.isEmpty() ? Kind::Blank : Kind::Other;
    section.lines.push_back(Line{std::move(text), std::move(ending), {}, {}, kind});
}

bool IniDocument::ReadsAsSectionsAndKeys() const {
    int headers = 0, understood = 0, other = 0;
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            switch (line.kind) {
            case Kind::Header:
                // The header still opens a section for lookups; it only counts against the text
                // here.
                if (HoldsControl(section.name)) {
                    ++other;
                } else {
                    ++headers;
                    ++understood;
                }
                break;
            case Kind::Key: ++(HoldsControl(line.keyName) ? other : understood); break;
            case Kind::Comment: ++understood; break;
            case Kind::Blank: break;
            case Kind::Other: ++other; break;
            }
        }
    }
    // With no header the answer is false whatever else is there; one header, two keys and three
    // other lines give 3 understood against 3 other, also false.
    return headers > 0 && understood > other;
}

QString IniDocument::Serialise() const {
    // The total length is counted first so the text is allocated once.
    qsizetype length = 0;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) length += line.text.size() + line.ending.size();
    QString text;
    text.reserve(length);
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            text += line.text;
            text += line.ending;
        }
    }
    return text;
}

std::vector<IniDocument::Entry> IniDocument::Entries() const {
    std::vector<Entry> entries;
    for (const Section& section : sections_)
        for (const Line& line : section.lines)
            if (!line.keyName.isEmpty()) entries.push_back(Entry{section.name, line.keyName, line.value});
    return entries;
}

std::optional<std::pair<int, int>> IniDocument::Find(QStringView section, QStringView key) const {
    // Sections of that name are tried in file order and the first that has the key wins, so a key
    // only in a second [Game] is still found.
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
    // The stored value is already decoded, so callers never see the escaped or quoted form.
    return sections_[static_cast<size_t>(found->first)].lines[static_cast<size_t>(found->second)].value;
}

// A text whose last line had no line end gets one before a line goes after it.
void IniDocument::EndLastLine() {
    // Walks back past empty sections (section 0 can be empty) and touches only the document's very
    // last line.
    for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
        if (section->lines.empty()) continue;
        if (section->lines.back().ending.isEmpty()) section->lines.back().ending = newLineEnd_;
        return;
    }
}

bool IniDocument::SetValue(QStringView section, QStringView key, const QString& value) {
    // Encoded once up front because both the replace and the add path write it.
    const QString encoded = EncodeIniValue(value);
    if (const auto found = Find(section, key)) {
        Line& line = sections_[static_cast<size_t>(found->first)].lines[static_cast<size_t>(found->second)];
        // Equal decoded values leave the text untouched and report no change.
        if (line.value == value) return false;  // perhaps spelt "Key = value" by hand: leave the line alone
        // The rewritten line keeps the key's own spelling and line end but loses any spacing or
        // leading characters it had around the '='.
        line.text = line.keyName + u'=' + encoded;
        line.value = value;
        return true;
    }

    const auto existing = sectionsByName_.constFind(Fold(section));
    int sectionIndex;
    if (existing != sectionsByName_.constEnd()) {
        // A new key goes into the first section of that name.
        sectionIndex = existing->front();
    } else {
        // The current last line must end before a header goes after it, or the two would run
        // together.
        EndLastLine();
        Section added;
        added.name = section.toString();
        // The header is written with the caller's spelling and no spaces; its line always ends.
        added.lines.push_back(Line{u'[' + added.name + u']', newLineEnd_, {}, {}, Kind::Header});
        sectionIndex = static_cast<int>(sections_.size());
        sectionsByName_[Fold(added.name)].push_back(sectionIndex);
        sections_.push_back(std::move(added));
    }
    // After the section's last key, so that blank lines and comments that close
    // the section stay where they are (they hold no key, so no index moves).
    Section& target = sections_[static_cast<size_t>(sectionIndex)];
    size_t position = target.lines.size();
    while (position > 1 && target.lines[position - 1].keyName.isEmpty()) --position;
    // At the very end of the document the last line may lack an ending; otherwise it is the line
    // just before the new one that must end.
    if (position == target.lines.size() && sectionIndex + 1 == static_cast<int>(sections_.size())) EndLastLine();
    else if (target.lines[position - 1].ending.isEmpty()) target.lines[position - 1].ending = newLineEnd_;
    const QString name = key.toString();
    // The new line always carries an ending of its own, so a text added to at its end finishes
    // with a line end.
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(position),
                        Line{name + u'=' + encoded, newLineEnd_, name, value, Kind::Key});
    // Find saw no such key in any section of that name, so this adds an entry rather than
    // replacing one.
    target.keys.insert(Fold(name), static_cast<int>(position));
    return true;
}

}  // namespace quandrelo
