// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the settings file, loads every stored value from
// it, stores other values, writes the text and reads it again. Every value
// stored must read back, every key that is not ours must keep its value, the
// online addresses must be there and keep every value a player chose, an
// untouched text must come back byte for byte, and a second save of the same
// values must change nothing.
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "platform/IniDocument.h"
#include "platform/SettingsText.h"
#include "records/OnlineSettings.h"
#include "records/StoredValues.h"

namespace {

using namespace quandrelo;

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    std::abort();
}

// The store operations the stored-value table and the online keys use, on a
// document in memory, exactly as the settings store performs them.
struct DocumentStore {
    IniDocument& document;
    QString Read(QStringView section, QStringView key, const QString& fallback) const {
        return document.Value(section, key).value_or(fallback);
    }
    void Write(QStringView section, QStringView key, const QString& value) { document.SetValue(section, key, value); }
    bool Contains(QStringView section, QStringView key) const { return document.Value(section, key).has_value(); }
};

struct Records {
    GameState state;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    QString appPath;
    StoredRecords Stored() { return {state, options, counters, highScores, appPath}; }
};

QString Folded(const QString& section, const QString& key) {
    return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

const QString kRawSection = QStringLiteral("Fuzz raw value");

// Texts cut from the input. Two of the three forms reach control characters
// even where the input holds none: bytes from 0x80 up stand for U+0000
// onwards, or byte pairs are UTF-16 code units (lone surrogates and all).
class Source {
public:
    explicit Source(QByteArrayView bytes)
        : bytes_(bytes), random_(static_cast<uint32_t>(std::hash<std::string_view>{}(
                             std::string_view(bytes.data(), static_cast<size_t>(bytes.size()))))) {}

    QString Text() {
        const qsizetype length = Below(33);
        const qsizetype start = bytes_.isEmpty() ? 0 : Below(bytes_.size());
        const QByteArrayView slice = bytes_.sliced(start, std::min(length, bytes_.size() - start));
        QString text;
        switch (Below(3)) {
        case 0: return QString::fromUtf8(slice);
        case 1:
            for (const char byte : slice) {
                const auto code = static_cast<uint8_t>(byte);
                text += QChar(static_cast<char16_t>(code >= 0x80 ? code - 0x80 : code));
            }
            return text;
        default:
            for (qsizetype index = 0; index + 1 < slice.size(); index += 2)
                text += QChar(static_cast<char16_t>(static_cast<uint8_t>(slice[index]) << 8 |
                                                    static_cast<uint8_t>(slice[index + 1])));
            return text;
        }
    }
    int64_t Whole(int64_t lowest, int64_t highest) {
        return std::uniform_int_distribution<int64_t>(lowest, highest)(random_);
    }
    qsizetype Below(qsizetype bound) { return static_cast<qsizetype>(Whole(0, bound - 1)); }

private:
    QByteArrayView bytes_;
    std::mt19937_64 random_;
};

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void StoreOtherValues(Records& records, Source& source) {
    const StoredRecords stored = records.Stored();
    for (const StoredValue& value : StoredValueTable()) {
        if (!value.Loaded) continue;
        std::visit(Overloaded{
                       [&](std::string* text) { *text = source.Text().toStdString(); },
                       [&](bool* flag) { *flag = source.Below(2) == 1; },
                       [](const QString*) {},
                       [&]<typename T>(T* whole) {
                           const int64_t lowest = std::max<int64_t>(value.Lowest, std::numeric_limits<T>::min());
                           const int64_t highest = std::min<int64_t>(value.Highest, std::numeric_limits<T>::max());
                           *whole = static_cast<T>(source.Whole(lowest, highest));
                       },
                   },
                   value.Field(stored, value.Rank, value.Size));
    }
    records.appPath = source.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    if (bytes.size() > kMaxSettingsFileBytes) return 0;
    const SettingsText decoded = DecodeSettingsText(bytes);
    IniDocument document = IniDocument::Parse(decoded.text);
    // Anything else is set aside unread by the store.
    if (!IsSettingsText(decoded.text, document)) return 0;
    Check(document.Serialise() == decoded.text, "an untouched text did not come back as it was");

    QHash<QString, bool> ours;
    for (const StoredValue& value : StoredValueTable()) ours.insert(Folded(value.Section, value.ReadKey), true);
    ours.insert(Folded(kRawSection, QStringLiteral("Raw")), true);
    // An online address is kept as the player wrote it, unless it is a default
    // of an earlier version, which gives way to today's.
    std::vector<QString> onlineExpected;
    for (const OnlineSettings::Key& key : OnlineSettings::Keys()) {
        ours.insert(Folded(OnlineSettings::Section(), key.Name), true);
        const std::optional<QString> before = document.Value(OnlineSettings::Section(), key.Name);
        onlineExpected.push_back(before && !key.IsFormerDefault(*before) ? *before : key.Default);
    }
    QHash<QString, std::pair<IniDocument::Entry, QString>> foreign;
    for (const IniDocument::Entry& entry : document.Entries()) {
        const QString folded = Folded(entry.section, entry.key);
        if (!ours.contains(folded) && !foreign.contains(folded))
            foreign.insert(folded, {entry, document.Value(entry.section, entry.key).value_or(QString())});
    }

    DocumentStore store{document};
    Records loaded;
    ReadStoredValues(store, loaded.Stored());

    Source source(bytes);
    Records saved = loaded;
    StoreOtherValues(saved, source);
    const QString raw = source.Text();
    WriteStoredValues(store, saved.Stored());
    OnlineSettings::AddAbsentKeys(store);
    store.Write(kRawSection, u"Raw", raw);

    const QByteArray written = EncodeSettingsText(document.Serialise(), decoded.byteOrderMark);
    const SettingsText reread = DecodeSettingsText(written);
    Check(reread.text == document.Serialise() && reread.byteOrderMark == decoded.byteOrderMark,
          "a saved file does not decode to the text written");
    IniDocument again = IniDocument::Parse(reread.text);
    Check(IsSettingsText(reread.text, again), "a saved file would be set aside at the next start");

    DocumentStore againStore{again};
    Records read;
    ReadStoredValues(againStore, read.Stored());
    const StoredRecords savedRecords = saved.Stored(), readRecords = read.Stored();
    for (const StoredValue& value : StoredValueTable()) {
        QString expected = StoredText(value, savedRecords);
        if (value.Accepts && !value.Accepts(expected)) expected = value.Default;
        if (value.Loaded) Check(StoredText(value, readRecords) == expected, "a stored value did not read back");
        else Check(againStore.Read(value.Section, value.Key, {}) == expected, "a written value did not read back");
    }
    Check(again.Value(kRawSection, u"Raw") == raw, "a raw value did not read back");
    for (size_t index = 0; index < OnlineSettings::Keys().size(); ++index)
        Check(again.Value(OnlineSettings::Section(), OnlineSettings::Keys()[index].Name) == onlineExpected[index],
              "an online address is missing or not what the player wrote");
    for (const auto& [entry, value] : foreign)
        Check(again.Value(entry.section, entry.key) == value, "a key that is not ours lost its value");

    // The same values once more: not one byte may change.
    WriteStoredValues(againStore, saved.Stored());
    OnlineSettings::AddAbsentKeys(againStore);
    againStore.Write(kRawSection, u"Raw", raw);
    Check(again.Serialise() == reread.text, "saving the same values again changed the text");
    return 0;
}
