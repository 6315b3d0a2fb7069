// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/StoredValues.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <optional>

#include "ProgramVersion.h"

namespace quandrelo {

namespace {

// The three sections of the settings file: "Product" holds the program folder, the version and the
// first-run flag, "User" holds the player's settings, and "Stats" holds the high scores and the
// lifetime counters.
const QString kProduct = QStringLiteral("Product");
const QString kUser = QStringLiteral("User");
const QString kStats = QStringLiteral("Stats");

// A set is one folder below the sets folder: a stored name must not lead
// anywhere else.
bool IsPlainFolderName(const QString& name) {
    // Takes "default" but refuses an empty name, "." and "..", and any name holding a forward or
    // back slash, such as "../x" or "a\b", so that it stays one folder deep.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\');
}

// The whole number a text holds: decimal digits with an optional sign and
// blanks around. However many digits it has, it is held within a bound far
// beyond every field's width, so that clamping still sees which end it passed.
std::optional<int64_t> ParseWhole(QStringView text) {
    // Blanks go first, then one sign. A text that is empty after that, such as "" or "-", gives
    // nothing, and so does any character outside 0-9. For example, " -12 " gives -12 and "1e3"
    // gives nothing.
    QStringView digits = text.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) digits = digits.sliced(1);
    if (digits.isEmpty()) return std::nullopt;
    constexpr int64_t kBeyondEveryField = int64_t{1} << 40;
    int64_t magnitude = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        // Capping at each step keeps magnitude * 10 + 9 far inside int64_t. Twenty nines therefore
        // end at 2^40 rather than wrapping, and clamping still sees a huge number.
        magnitude = std::min(magnitude * 10 + (digit.unicode() - u'0'), kBeyondEveryField);
    }
    return negative ? -magnitude : magnitude;
}

// The number a text gives a field of type T, or nothing when it gives none.
template <typename T>
std::optional<T> WholeOf(const StoredValue& value, QStringView text) {
    const std::optional<int64_t> number = ParseWhole(text);
    if (!number) return std::nullopt;
    // The accepted range is the entry's own range narrowed to T's width. For a uint8_t field with
    // the default bounds it is 0 to 255. A clamped entry turns 300 into 255; an unclamped one
    // rejects it, so the caller uses the default.
    const int64_t lowest = std::max<int64_t>(value.Lowest, std::numeric_limits<T>::min());
    const int64_t highest = std::min<int64_t>(value.Highest, std::numeric_limits<T>::max());
    if (!value.Clamped && (*number < lowest || *number > highest)) return std::nullopt;
    return static_cast<T>(std::clamp(*number, lowest, highest));
}

using Accessor = StoredField (*)(const StoredRecords&, int, int);

// A plain entry: read under the same key it is written, loaded, limited only by the field's width,
// and defaulting to `fallback`. Callers change single members afterwards.
StoredValue Stored(const QString& section, const QString& key, const char* fallback, Accessor field) {
    StoredValue value;
    value.Section = section;
    value.Key = key;
    value.ReadKey = key;
    value.Default = QString::fromLatin1(fallback);
    value.Field = field;
    return value;
}

// Clamped stays false. A number outside the range, such as Sound "9" against 1 to 3, is unusable
// and loads the default "2".
StoredValue Ranged(StoredValue value, int64_t lowest, int64_t highest) {
    value.Lowest = lowest;
    value.Highest = highest;
    return value;
}

// A count never falls below 0, and one past its field's width is the widest
// it can be; a negative count in the file is damage.
StoredValue Count(StoredValue value) {
    // For example, "-3" loads as 0, and for an int16_t field "99999" loads as 32767 rather than
    // falling back to the default.
    value.Lowest = 0;
    value.Clamped = true;
    return value;
}

StoredValue ForInformation(const QString& section, const QString& key, const char* fallback, Accessor field) {
    StoredValue value = Stored(section, key, fallback, field);
    // ReadStoredValues skips an entry that is not loaded, so it is written at each save and never
    // read back into memory.
    value.Loaded = false;
    return value;
}

// The text written as CurrentVersion. Its field is a const QString, so LoadStoredValue leaves it
// alone.
const QString kCurrentVersion = QString::fromLatin1(kProgramVersion);

std::vector<StoredValue> BuildTable() {
    // Entries are pushed in the order they are written, and StoredSnapshot pairs its held values
    // with entries by this index.
    std::vector<StoredValue> table;
    table.push_back(ForInformation(kProduct, QStringLiteral("RunDirectory"), "",
                                   [](const StoredRecords& r, int, int) -> StoredField { return &r.AppPath; }));
    table.push_back(CurrentVersionValue());

    table.push_back(Ranged(Stored(kUser, QStringLiteral("Sound"), "2",
                                  [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.SoundMode; }),
                           1, 3));
    table.push_back(Stored(kUser, QStringLiteral("Name"), "New Gamer",
                           [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.PlayerName; }));
    StoredValue plimSet = Stored(kUser, QStringLiteral("PlimSet"), "default",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.PlimSetName; });
    // Only the std::string branch of LoadStoredValue applies Accepts. A stored set name that fails
    // IsPlainFolderName therefore loads "default".
    plimSet.Accepts = IsPlainFolderName;
    table.push_back(plimSet);
    table.push_back(Ranged(Stored(kUser, QStringLiteral("SizeOption"), "2",
                                  [](const StoredRecords& r, int, int) -> StoredField { return &r.State.SizeOption; }),
                           1, 5));
    table.push_back(Ranged(Stored(kUser, QStringLiteral("BlockTypes"), "4",
                                  [](const StoredRecords& r, int, int) -> StoredField { return &r.State.BlockTypes; }),
                           3, 7));
    table.push_back(Stored(kUser, QStringLiteral("Email"), "Anonymous",
                           [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.Email; }));
    table.push_back(Stored(kUser, QStringLiteral("OnlineUserName"), "Anonymous",
                           [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.OnlineUserName; }));
    // Like the version entry above, this is a copy of the static entry the first-run step also
    // uses, so both write the same section, key and default.
    table.push_back(CompeteOnlineValue());

    // "1HighScore1" / "1HighName1" / "1HighCode1" up to "5HighScore10" / "5HighName10" / "5HighCode10".
    for (int size = 1; size <= HighScoreTable::kSizes; ++size) {
        for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
            const QString size_ = QString::number(size), rank_ = QString::number(rank);
            // No total of 0 or less ever enters the table, which starts at 0.
            StoredValue score = Count(Stored(kStats, size_ + QStringLiteral("HighScore") + rank_, "0",
                                             [](const StoredRecords& r, int k, int s) -> StoredField {
                                                 return &r.HighScores.At(k, s).Score;
                                             }));
            StoredValue name = Stored(kStats, size_ + QStringLiteral("HighName") + rank_, "---",
                                      [](const StoredRecords& r, int k, int s) -> StoredField {
                                          return &r.HighScores.At(k, s).Name;
                                      });
            // Older files have no codes: their entries load with none.
            StoredValue code = Stored(kStats, size_ + QStringLiteral("HighCode") + rank_, "",
                                      [](const StoredRecords& r, int k, int s) -> StoredField {
                                          return &r.HighScores.At(k, s).BoardCode;
                                      });
            // Field receives Rank and Size back, so one lambda serves every slot. For size 2 and
            // rank 3 the keys are "2HighScore3", "2HighName3" and "2HighCode3", and Field calls
            // At(3, 2).
            score.Rank = name.Rank = code.Rank = rank;
            score.Size = name.Size = code.Size = size;
            table.push_back(score);
            table.push_back(name);
            table.push_back(code);
        }
    }

    table.push_back(Count(Stored(kStats, QStringLiteral("GamesStarted"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.GamesStarted; })));
    table.push_back(Count(Stored(kStats, QStringLiteral("GamesCompleted"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.GamesCompleted; })));
    table.push_back(Count(Stored(kStats, QStringLiteral("BlocksCleared"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.BlocksCleared; })));
    table.push_back(Count(Stored(kStats, QStringLiteral("ClearTimes"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.ClearTimes; })));
    table.push_back(Count(Stored(kStats, QStringLiteral("LongestStreak"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.LongestStreak; })));
    // Written "Gameswon" as the program always has; the store finds it again in any case.
    StoredValue gamesWon = Count(Stored(kStats, QStringLiteral("Gameswon"), "0",
                                        [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.GamesWon; }));
    // Only ReadStoredValues uses ReadKey; WriteStoredValues still writes Key.
    gamesWon.ReadKey = QStringLiteral("GamesWon");
    table.push_back(gamesWon);
    table.push_back(Count(Stored(kStats, QStringLiteral("BlocksLeft"), "0",
                                 [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.BlocksLeft; })));
    // A sum of final totals, which may be below 0.
    StoredValue totalScore = Stored(kStats, QStringLiteral("TotalGameScore"), "0",
                                    [](const StoredRecords& r, int, int) -> StoredField { return &r.Counters.TotalGameScore; });
    // Clamped with no Lowest of its own: a total beyond its field's width at either end loads as
    // that end rather than as the default.
    totalScore.Clamped = true;
    table.push_back(totalScore);

    // Any stored text that is not "True" or "False" in some case loads as false through FlagOf.
    table.push_back(Stored(kUser, QStringLiteral("Animate"), "False",
                           [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.Animate; }));
    return table;
}

// Merges the lambdas into one visitor for std::visit; the deduction guide lets Overloaded{...} be
// written without naming the types. Where a non-template lambda matches as well as the generic
// `const auto*` one, the non-template wins, so the generic lambda serves only the whole-number
// pointers.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

const std::vector<StoredValue>& StoredValueTable() {
    // Built once, on the first call; the initialisation of a function-local static is thread-safe.
    static const std::vector<StoredValue> table = BuildTable();
    return table;
}

const StoredValue& FirstRunFlag() {
    // Field is null, so this entry must not be passed to StoredText or LoadStoredValue, which call
    // Field unconditionally. Its text is read through FlagOf.
    static const StoredValue flag = Stored(kProduct, QStringLiteral("FirstRun"), "True", nullptr);
    return flag;
}

const StoredValue& CurrentVersionValue() {
    // Written by every save; a file without it is from before versions were stored.
    static const StoredValue version =
        ForInformation(kProduct, QStringLiteral("CurrentVersion"), ".9",
                       [](const StoredRecords&, int, int) -> StoredField { return &kCurrentVersion; });
    // Not loaded, and its field always points at kCurrentVersion, so every save writes this
    // program's version whatever the file held.
    return version;
}

const StoredValue& CompeteOnlineValue() {
    static const StoredValue compete =
        Stored(kUser, QStringLiteral("CompeteOnline"), "True",
               [](const StoredRecords& r, int, int) -> StoredField { return &r.Settings.CompeteOnline; });
    return compete;
}

QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> ParseFlag(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // Compares without regard to case after trimming: " true " and "TRUE" give true, while "1" or
    // "yes" give nothing.
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

bool FlagOf(const StoredValue& value, const QString& stored) {
    // The stored text comes first, then the default, and then false when even the default is no
    // flag.
    return ParseFlag(stored).value_or(ParseFlag(value.Default).value_or(false));
}

namespace {

// The records keep texts as UTF-8. QString::fromStdString drops a leading
// U+FEFF as if it were a byte order mark, yet a name may begin with one.
QString TextOf(const std::string& text) {
    // ConvertInitialBom keeps a leading U+FEFF as a character instead of dropping it. Stateless is
    // enough because each call decodes one whole text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

QString StoredText(const StoredValue& value, const StoredRecords& records) {
    // One text form per field type: UTF-8 bytes decoded, a flag as "True" or "False", a QString as
    // it is, and a whole number in decimal, so a uint8_t 4 gives "4".
    return std::visit(Overloaded{
                          [](const std::string* text) { return TextOf(*text); },
                          [](const bool* flag) { return FlagText(*flag); },
                          [](const QString* text) { return *text; },
                          [](const auto* whole) { return QString::number(*whole); },
                      },
                      value.Field(records, value.Rank, value.Size));
}

void LoadStoredValue(const StoredValue& value, const StoredRecords& records, const QString& stored) {
    std::visit(Overloaded{
                   [&](std::string* text) {
                       // Only the stored text is tested. The default is used as it is, so a
                       // default must itself pass Accepts.
                       const bool usable = !value.Accepts || value.Accepts(stored);
                       *text = (usable ? stored : value.Default).toStdString();
                   },
                   [&](bool* flag) { *flag = FlagOf(value, stored); },
                   [](const QString*) {},
                   [&]<typename T>(T* whole) {
                       *whole = WholeOf<T>(value, stored).value_or(WholeOf<T>(value, value.Default).value_or(0));
                   },
               },
               value.Field(records, value.Rank, value.Size));
}

StoredSnapshot StoredSnapshot::Of(const StoredRecords& records) {
    StoredSnapshot snapshot;
    snapshot.values_.reserve(StoredValueTable().size());
    for (const StoredValue& value : StoredValueTable()) {
        // One Held per entry, in table order. Whole numbers of every width widen to int64_t, so
        // Matches compares them by value.
        snapshot.values_.push_back(std::visit(Overloaded{
                                                  [](const std::string* text) -> Held { return *text; },
                                                  [](const bool* flag) -> Held { return *flag; },
                                                  [](const QString* text) -> Held { return *text; },
                                                  [](const auto* whole) -> Held { return int64_t{*whole}; },
                                              },
                                              value.Field(records, value.Rank, value.Size)));
    }
    return snapshot;
}

bool StoredSnapshot::Matches(const StoredRecords& records) const {
    const std::vector<StoredValue>& table = StoredValueTable();
    // A default-constructed snapshot holds no values, so it never matches and the next save
    // writes.
    if (values_.size() != table.size()) return false;
    for (size_t index = 0; index < table.size(); ++index) {
        const Held& held = values_[index];
        const bool same = std::visit(Overloaded{
                                         [&](const std::string* text) {
                                             const auto* old = std::get_if<std::string>(&held);
                                             return old && *old == *text;
                                         },
                                         [&](const bool* flag) {
                                             const auto* old = std::get_if<bool>(&held);
                                             return old && *old == *flag;
                                         },
                                         [&](const QString* text) {
                                             const auto* old = std::get_if<QString>(&held);
                                             return old && *old == *text;
                                         },
                                         [&](const auto* whole) {
                                             // An entry matches only when the held alternative has
                                             // the field's type and an equal value.
                                             const auto* old = std::get_if<int64_t>(&held);
                                             return old && *old == int64_t{*whole};
                                         },
                                     },
                                     table[index].Field(records, table[index].Rank, table[index].Size));
        if (!same) return false;
    }
    return true;
}

}  // namespace quandrelo
