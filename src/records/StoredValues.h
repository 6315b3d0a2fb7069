// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/LifetimeCounters.h"

namespace quandrelo {

// Everything the settings file holds, and the program folder written beside it.
struct StoredRecords {
    GameState& State;
    Options& Settings;
    LifetimeCounters& Counters;
    HighScoreTable& HighScores;
    const QString& AppPath;
};

// Where a stored value lives in memory. The type says how it is read: a text,
// a flag ("True"/"False"), or a whole number of that width. A const QString is
// written for information only and never read.
using StoredField = std::variant<std::string*, bool*, uint8_t*, int16_t*, int32_t*, const QString*>;

// One value of the settings file. The table of them drives saving, loading,
// the defaults and the test for a save that would change nothing.
struct StoredValue {
    QString Section;
    QString Key;      // as written
    QString ReadKey;  // as read: the same letters, perhaps in another case
    QString Default;  // the stored text meant when the key is absent or unusable
    bool Loaded = true;
    int64_t Lowest = INT64_MIN, Highest = INT64_MAX;  // accepted whole numbers, within the field's width
    // A whole number beyond those ends reads as the nearer end rather than as
    // unusable: a count past what its field holds stays the largest it can be.
    bool Clamped = false;
    bool (*Accepts)(const QString& text) = nullptr;   // a further rule for a text
    StoredField (*Field)(const StoredRecords& records, int rank, int size) = nullptr;
    int Rank = 0, Size = 0;  // of a high-score entry, handed to Field
};

// Every value in the order it is written: 169 of them.
const std::vector<StoredValue>& StoredValueTable();

// The first-run flag. The first-run step alone reads and writes it, never
// SaveSettings, so it stands beside the table rather than in it.
const StoredValue& FirstRunFlag();
// The table's entry of the version that last saved the file, which the
// first-run step compares with its own.
const StoredValue& CurrentVersionValue();

// The table's entry of the online switch, which the first-run question also
// writes when the player says yes.
const StoredValue& CompeteOnlineValue();

// How every flag of the settings file is written and read: "True" or
// "False", read in any case and with blanks around; any other text is no flag.
QString FlagText(bool flag);
std::optional<bool> ParseFlag(QStringView text);

// The flag a stored text gives `value`: what it says, or else the default.
bool FlagOf(const StoredValue& value, const QString& stored);

// The text that stands for the field's present value.
QString StoredText(const StoredValue& value, const StoredRecords& records);

// Puts `stored` into the field; a text it cannot use gives the default instead.
void LoadStoredValue(const StoredValue& value, const StoredRecords& records, const QString& stored);

// `Store` offers Read(section, key, fallback) and Write(section, key, text).
template <typename Store>
void WriteStoredValues(Store& store, const StoredRecords& records) {
    for (const StoredValue& value : StoredValueTable()) store.Write(value.Section, value.Key, StoredText(value, records));
}

template <typename Store>
void ReadStoredValues(Store& store, const StoredRecords& records) {
    for (const StoredValue& value : StoredValueTable())
        if (value.Loaded) LoadStoredValue(value, records, store.Read(value.Section, value.ReadKey, value.Default));
}

// The stored values as they were at one save, to tell whether the next save
// would write anything new.
class StoredSnapshot {
public:
    static StoredSnapshot Of(const StoredRecords& records);
    bool Matches(const StoredRecords& records) const;

private:
    using Held = std::variant<std::string, bool, int64_t, QString>;
    std::vector<Held> values_;
};

}  // namespace quandrelo
