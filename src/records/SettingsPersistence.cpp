#include "records/SettingsPersistence.h"

#include <array>
#include <limits>
#include <optional>

#include "records/MainMenuSync.h"
#include "platform/SettingsStore.h"

namespace quandrelo {

namespace {

const QString kProduct = QStringLiteral("Product");
const QString kUser = QStringLiteral("User");
const QString kStats = QStringLiteral("Stats");

struct HighScoreKeys {
    QString Score, Name;
};

// "1HighScore1" / "1HighName1" up to "5HighScore10" / "5HighName10".
const HighScoreKeys& KeysFor(int rank, int size) {
    static const auto keys = [] {
        std::array<HighScoreKeys, HighScoreTable::kSizes * HighScoreTable::kRanks> all;
        for (int s = 1; s <= HighScoreTable::kSizes; ++s)
            for (int r = 1; r <= HighScoreTable::kRanks; ++r)
                all[static_cast<size_t>((s - 1) * HighScoreTable::kRanks + r - 1)] = {
                    QString::number(s) + QStringLiteral("HighScore") + QString::number(r),
                    QString::number(s) + QStringLiteral("HighName") + QString::number(r)};
        return all;
    }();
    return keys[static_cast<size_t>((size - 1) * HighScoreTable::kRanks + rank - 1)];
}

QString Text(const std::string& value) { return QString::fromStdString(value); }
QString Text(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// A whole number of type T within [lowest, highest], or nothing.
template <typename T>
std::optional<T> ParseWhole(const QString& text, int64_t lowest = std::numeric_limits<T>::min(),
                            int64_t highest = std::numeric_limits<T>::max()) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < lowest || value > highest) return std::nullopt;
    return static_cast<T>(value);
}

std::optional<bool> ParseFlag(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

// A set is one folder below the sets folder: a stored name must not lead
// anywhere else.
bool IsPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\');
}

class Reader {
public:
    explicit Reader(SettingsStore& store) : store_(store) {}

    std::string String(const QString& section, const QString& key, const char* fallback) {
        return store_.Read(section, key, QString::fromUtf8(fallback)).toStdString();
    }
    bool Flag(const QString& section, const QString& key, bool fallback) {
        return ParseFlag(store_.Read(section, key, {})).value_or(fallback);
    }
    template <typename T>
    T Whole(const QString& section, const QString& key, T fallback, int64_t lowest = std::numeric_limits<T>::min(),
            int64_t highest = std::numeric_limits<T>::max()) {
        return ParseWhole<T>(store_.Read(section, key, {}), lowest, highest).value_or(fallback);
    }

private:
    SettingsStore& store_;
};

}  // namespace

SettingsPersistence::SettingsPersistence(SettingsStore& store, PersistentRecords records, MessageBoxes& messages,
                                         QString appPath)
    : store_(store), records_(records), messages_(messages), appPath_(std::move(appPath)) {}

void SettingsPersistence::WriteAll() {
    const GameState& state = records_.State;
    const Options& options = records_.Settings;
    const LifetimeCounters& counters = records_.Counters;

    store_.Write(kProduct, u"RunDirectory", appPath_);
    store_.Write(kProduct, u"CurrentVersion", QStringLiteral("1.5"));

    store_.Write(kUser, u"Sound", QString::number(options.SoundMode));
    store_.Write(kUser, u"Name", Text(options.PlayerName));
    store_.Write(kUser, u"PlimSet", Text(options.PlimSetName));
    store_.Write(kUser, u"SizeOption", QString::number(state.SizeOption));
    store_.Write(kUser, u"BlockTypes", QString::number(state.BlockTypes));
    store_.Write(kUser, u"Email", Text(options.Email));
    store_.Write(kUser, u"OnlineUserName", Text(options.OnlineUserName));
    store_.Write(kUser, u"CompeteOnline", Text(options.CompeteOnline));

    for (int size = 1; size <= HighScoreTable::kSizes; ++size) {
        for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
            const HighScoreEntry& entry = records_.HighScores.At(rank, size);
            store_.Write(kStats, KeysFor(rank, size).Score, QString::number(entry.Score));
            store_.Write(kStats, KeysFor(rank, size).Name, Text(entry.Name));
        }
    }

    store_.Write(kStats, u"GamesStarted", QString::number(counters.GamesStarted));
    store_.Write(kStats, u"GamesCompleted", QString::number(counters.GamesCompleted));
    store_.Write(kStats, u"BlocksCleared", QString::number(counters.BlocksCleared));
    store_.Write(kStats, u"ClearTimes", QString::number(counters.ClearTimes));
    store_.Write(kStats, u"LongestStreak", QString::number(counters.LongestStreak));
    store_.Write(kStats, u"Gameswon", QString::number(counters.GamesWon));
    store_.Write(kStats, u"BlocksLeft", QString::number(counters.BlocksLeft));
    store_.Write(kStats, u"TotalGameScore", QString::number(counters.TotalGameScore));

    store_.Write(kUser, u"Animate", Text(options.Animate));
}

bool SettingsPersistence::Saved::operator==(const Saved& other) const {
    const Options& a = Settings;
    const Options& b = other.Settings;
    return Game.SizeOption == other.Game.SizeOption && Game.BlockTypes == other.Game.BlockTypes &&
           a.SoundMode == b.SoundMode && a.Animate == b.Animate && a.CompeteOnline == b.CompeteOnline &&
           a.PlayerName == b.PlayerName && a.PlimSetName == b.PlimSetName && a.OnlineUserName == b.OnlineUserName &&
           a.Email == b.Email && Counters == other.Counters && HighScores == other.HighScores;
}

SettingsPersistence::Saved SettingsPersistence::Current() const {
    Saved saved{{}, records_.Settings, records_.Counters, records_.HighScores};
    saved.Game.SizeOption = records_.State.SizeOption;
    saved.Game.BlockTypes = records_.State.BlockTypes;
    return saved;
}

void SettingsPersistence::SaveSettings() {
    // Sound events save hundreds of times a click: when nothing changed here or
    // on disk since the last save, there is nothing to do.
    const bool reread = store_.Refresh();
    Saved current = Current();
    if (!reread && !store_.HasUnsavedChanges() && lastSaved_ == current) return;

    WriteAll();
    QString reason;
    const bool saved = store_.Save(&reason);
    if (saved)
        lastSaved_ = std::move(current);
    else
        lastSaved_.reset();
    if (saved || failureReported_) return;
    // Once per run: a full disk must not turn every click into a message box.
    failureReported_ = true;
    const QString text = QStringLiteral("Your settings could not be saved to \"%1\": %2.\n\n"
                                        "You can go on playing, but what changes from now on may not be kept.")
                             .arg(store_.FilePath(), reason);
    messages_.ShowMessage(text.toStdString(), "", MessageButtons::Ok);
}

void SettingsPersistence::LoadSettings(Game& game, MainMenuSync& menus) {
    store_.Refresh();
    lastSaved_.reset();
    Reader read(store_);
    GameState& state = records_.State;
    Options& options = records_.Settings;
    LifetimeCounters& counters = records_.Counters;

    options.PlayerName = read.String(kUser, QStringLiteral("Name"), "New Gamer");
    options.OnlineUserName = read.String(kUser, QStringLiteral("OnlineUserName"), "Anonymous");
    options.CompeteOnline = read.Flag(kUser, QStringLiteral("CompeteOnline"), true);
    options.Email = read.String(kUser, QStringLiteral("Email"), "Anonymous");
    const std::string plimSet = read.String(kUser, QStringLiteral("PlimSet"), "default");
    options.PlimSetName = IsPlainFolderName(QString::fromStdString(plimSet)) ? plimSet : "default";
    options.SoundMode = read.Whole<uint8_t>(kUser, QStringLiteral("Sound"), 2, 1, 3);
    state.SizeOption = read.Whole<int16_t>(kUser, QStringLiteral("SizeOption"), 2, 1, 5);
    state.BlockTypes = read.Whole<uint8_t>(kUser, QStringLiteral("BlockTypes"), 4, 3, 7);
    options.Animate = read.Flag(kUser, QStringLiteral("Animate"), false);

    menus.SyncSoundMenu();
    game.ApplySizeOption();
    menus.SyncBlockTypesMenu();
    menus.SetAnimateChecked(options.Animate);
    menus.SetCompeteChecked(options.CompeteOnline);

    for (int size = 1; size <= HighScoreTable::kSizes; ++size) {
        for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
            HighScoreEntry& entry = records_.HighScores.At(rank, size);
            entry.Score = read.Whole<int32_t>(kStats, KeysFor(rank, size).Score, 0);
            entry.Name = read.String(kStats, KeysFor(rank, size).Name, "---");
        }
    }

    counters.GamesStarted = read.Whole<int32_t>(kStats, QStringLiteral("GamesStarted"), 0);
    counters.GamesCompleted = read.Whole<int32_t>(kStats, QStringLiteral("GamesCompleted"), 0);
    counters.BlocksCleared = read.Whole<int32_t>(kStats, QStringLiteral("BlocksCleared"), 0);
    counters.ClearTimes = read.Whole<int32_t>(kStats, QStringLiteral("ClearTimes"), 0);
    counters.LongestStreak = read.Whole<int16_t>(kStats, QStringLiteral("LongestStreak"), 0);
    counters.GamesWon = read.Whole<int32_t>(kStats, QStringLiteral("GamesWon"), 0);
    counters.BlocksLeft = read.Whole<int32_t>(kStats, QStringLiteral("BlocksLeft"), 0);
    counters.TotalGameScore = read.Whole<int32_t>(kStats, QStringLiteral("TotalGameScore"), 0);
}

}  // namespace quandrelo
